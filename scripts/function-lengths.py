"""Names every function of the given C++ files that is longer than a limit.

usage: function-lengths.py LIMIT FILE...

A function runs from the first line of its head (return type, name, parameters,
a constructor's initialisers) to its closing brace. One that only builds a
table, where a longer body is one row after another, is let off by a comment
"// lint: table" on the line right before its head.

The files are read as the compiler's tokens would be at the level of braces:
comments, string and character literals and preprocessor lines are blanked
first, so that a brace or a semicolon in them counts for nothing. Lambdas and
local classes count as part of the function they stand in. Prints one line per
finding and exits 1 when there is any.
"""
import re
import sys

TABLE_MARK = "// lint: table"

# The head of a function definition: a parameter list, then what may follow it
# before the body (qualifiers, a trailing return type, a constructor's
# initialisers, which the paren-emptying below has left as "name()").
FUNCTION_HEAD = re.compile(
    r"[\w~>\]]\s*\(\)"
    r"(\s*(const|noexcept(\(\))?|override|final|mutable|volatile|&&|&))*"
    r"(\s*->\s*[\w:<>,\s*&]+)?"
    r"(\s*:\s*[\w:]+\s*(\(\)|\{\})(\s*,\s*[\w:]+\s*(\(\)|\{\}))*)?"
    r"\s*$"
)
# What may stand before a member function's head in a class without ending in a
# semicolon.
LEAD = re.compile(
    r"^(\s*((public|protected|private|signals|Q_SIGNALS)(\s+(slots|Q_SLOTS))?\s*:(?!:)"
    r"|Q_OBJECT|Q_GADGET))*\s*"
)
SCOPE_HEAD = re.compile(r"^(template\s*<.*>\s*)?(class|struct|union|enum|namespace|extern)\b")


def blank(text):
    """`text` with comments, literals and preprocessor lines made blanks; line
    breaks stay where they were."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                step = 2 if text.startswith("\\\n", i) else 1
                out.append(" \n" if step == 2 else " ")
                i += step
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == "R" and text.startswith('"', i + 1) and not _in_word(text, i):
            close = text.find("(", i + 2)
            delimiter = ")" + text[i + 2 : close] + '"'
            end = text.find(delimiter, close)
            end = n if end < 0 else end + len(delimiter)
        elif c == '"' or (c == "'" and not _digit_separator(text, i)):
            end = i + 1
            while end < n and text[end] != c:
                end += 2 if text[end] == "\\" else 1
            end += 1
        else:
            out.append(c)
            i += 1
            continue
        out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
        i = end
    return "".join(out)


def _in_word(text, i):
    """Whether the R at `i` ends a longer name (other than a raw string's
    prefix u8, u, U or L)."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i] not in ("", "u8", "u", "U", "L")


def _digit_separator(text, i):
    """Whether the quote at `i` stands inside a number, as in 1'000."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "'."):
        j -= 1
    return j < i and text[j].isdigit()


def emptied_parens(head):
    """`head` with the insides of its brackets removed: "f(int a = {})" is "f()"."""
    out, depth = [], 0
    for c in head:
        if c in "({":
            if depth == 0:
                out.append(c)
            depth += 1
        elif c in ")}":
            depth -= 1
            if depth == 0:
                out.append(c)
        elif depth == 0:
            out.append(c)
    return "".join(out)


def is_function_head(head):
    flat = re.sub(r"\s+", " ", emptied_parens(LEAD.sub("", head))).strip()
    # An operator's own signs ("operator=", "operator()") taken out, an "=" is
    # that of an initialiser or of a lambda given to a variable.
    flat = re.sub(r"operator\s*[^\s(]*(\(\))?\s*\(\)", "operator()", flat, count=1)
    return not SCOPE_HEAD.match(flat) and "=" not in flat and bool(FUNCTION_HEAD.search(flat))


def functions(text):
    """(first line, last line, name) of each function defined in `text`."""
    code = blank(text)
    found = []
    stack = []  # "scope", "function", "block" (in a function) or "init"
    head_start = 0
    paren = 0
    for i, c in enumerate(code):
        inside = stack and stack[-1] in ("function", "block")
        if c == "(":
            paren += 1
        elif c == ")":
            paren -= 1
        elif c == ";" and not inside and paren == 0 and (not stack or stack[-1] == "scope"):
            head_start = i + 1
        elif c == "{":
            if inside:
                stack.append("block")
                continue
            head = code[head_start:i]
            if paren > 0 or (stack and stack[-1] == "init"):
                stack.append("init")
            elif SCOPE_HEAD.match(LEAD.sub("", head)):
                stack.append("scope")
                head_start = i + 1
            elif is_function_head(head):
                stack.append("function")
                first = head_start + len(head) - len(LEAD.sub("", head))
                found.append([code.count("\n", 0, first) + 1, None, _name(head)])
            else:
                stack.append("init")
        elif c == "}" and stack:
            kind = stack.pop()
            if kind == "function":
                found[-1][1] = code.count("\n", 0, i) + 1
            if kind in ("function", "scope"):
                head_start = i + 1
    return [tuple(f) for f in found if f[1] is not None]


def _name(head):
    flat = re.sub(r"\s+", " ", head)
    match = re.search(r"([\w:~]*operator\s*[^\s(]*(\(\s*\))?|[\w:~]+)\s*\(", flat)
    return match.group(1) if match else "?"


def main():
    limit = int(sys.argv[1])
    failed = False
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        lines = text.split("\n")
        for first, last, name in functions(text):
            length = last - first + 1
            if length <= limit or (first >= 2 and TABLE_MARK in lines[first - 2]):
                continue
            print(f"{path}:{first}: {name} is {length} lines, more than {limit}: split it")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
