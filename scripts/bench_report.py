"""Turns one benchmark run into the ratios the performance targets are set in.

usage: bench_report.py BENCH_JSON STARTUP_PROBE GAME_FOLDER [--save JSON_OUT]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import time

SCALES = ["game", "x10", "x100", "modded"]
SAVE_STEPS = ["serialise", "identity", "reread", "lock_record", "folder_sync", "replace"]


def fastest(path):
    """The fastest repetition of each benchmark, in microseconds.

    This machine's slow spells only ever add time, and they come and go within
    seconds: the median of a benchmark whose repetitions fell partly in one
    lands in it or not by chance, and a ratio of two medians can then compare
    a slow spell with a quiet one. The fastest repetitions of both terms were
    both measured in a quiet spell."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    result = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "iteration" and not b.get("error_occurred"):
            name = b["run_name"]
            result[name] = min(result.get(name, b["real_time"]), b["real_time"])
    return result


def run_process(argv):
    """Wall time in seconds and peak resident memory in KiB of one whole process."""
    start = time.perf_counter()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return elapsed, usage.ru_maxrss


def startup(probe, folder, rounds=30):
    """Median wall time and peak memory of each kind of window the probe starts.

    The kinds take turns in a new random order each round, so that a slow spell
    of a shared machine falls on all of them alike."""
    kinds = {"ludomatch": [probe, "ludomatch", folder], "bare": [probe, "bare"],
             "label": [probe, "label"]}
    runs = {kind: [] for kind in kinds}
    for argv in kinds.values():
        run_process(argv)  # warm the caches for all
    order = list(kinds)
    for _ in range(rounds):
        random.shuffle(order)
        for kind in order:
            runs[kind].append(run_process(kinds[kind]))
    return {kind: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs))
            for kind, rs in runs.items()}


def machine(probe):
    """The machine the figures were measured on: its CPU and the software built.

    A ratio that holds on one kind of CPU may not on another (caches, branch
    predictors and the cost of a system call differ), so every report names it."""
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    software = subprocess.run([probe, "versions"], capture_output=True, text=True,
                              check=False).stdout.strip()
    return f"{cpu}, {os.cpu_count()} cores; {software}"


def main():
    args = sys.argv[1:]
    save = None
    if "--save" in args:
        i = args.index("--save")
        save = args[i + 1]
        del args[i : i + 2]
    bench_json, probe, folder = args
    t = fastest(bench_json)
    measured_on = machine(probe)
    print(f"machine: {measured_on}")

    rows = []  # (what, value, limit); a limit of None only informs
    for name in sorted({n.split("/")[0] for n in t}):
        # The game date's answer is timed at the second game's scales, a save
        # of the whole table in it: it informs below instead.
        if name.startswith(("query_", "handler_")) and name != "handler_gameDate":
            rows.append((f"{name}: x100 / game", t[f"{name}/x100"] / t[f"{name}/game"], 150))
    rows.append(("import x100 / read and decode the same files",
                 t["import/x100"] / t["baseline_read/x100"], 3))
    # The second game's import reads five files and builds the whole table; at
    # the game's scale finding the files (a few stat calls) weighs against a read
    # of only 30 kB.
    rows.append(("second game's import x100 / read and decode the same files",
                 t["import2/x100"] / t["baseline_read2/x100"], 3))
    rows.append(("second game's import game / read and decode the same files",
                 t["import2/game"] / t["baseline_read2/game"], 2))
    rows.append(("second game's pairings unlocked by a year x100, milliseconds",
                 t["combos_year2/x100"] / 1000, None))
    # A change of the game's date: kept in the table (a save), then every view
    # that follows the date shown anew, the planner open.
    rows.append(("the window's answer to a change of the game's date x100, milliseconds",
                 t["handler_gameDate/x100"] / 1000, None))
    rows.append(("save x100, unchanged table / write the same bytes",
                 t["save/x100"] / t["baseline_write/x100"], 3))
    for scale in ("x100", "modded"):
        rows.append((f"save {scale}, every topic list changed / write the same bytes",
                     t[f"save_changed/{scale}"] / t[f"baseline_write/{scale}"], 2))
    # What a save does besides writing, each step timed alone against the same
    # write: for information, to take the save's ratio apart.
    for scale in ("x100", "modded"):
        for step in SAVE_STEPS:
            rows.append((f"save step {step} / write the same bytes ({scale})",
                         t[f"save_step_{step}/{scale}"] / t[f"baseline_write/{scale}"], None))
    # A save over a file that another program wrote meanwhile parses that file
    # and merges into it: for information, without a target of its own.
    for scale in ("game", "x100"):
        rows.append((f"save merged over another program's write / save ({scale})",
                     t[f"save_merged/{scale}"] / t[f"save/{scale}"], None))
    # Names made to collide in an unkeyed hash, against ordinary names of the same size.
    rows.append(("settings file of colliding section names / ordinary",
                 t["load_sections/colliding"] / t["load_sections/ordinary"], 3))
    for name in ("import_first", "query_common", "check_table"):
        rows.append((f"{name}: colliding topic names / ordinary",
                     t[f"{name}/names60k_colliding"] / t[f"{name}/names60k"], 3))
    # The overview of all pairings: built in one pass, not one answer per pair;
    # a keystroke in its filter is timed whole, in milliseconds.
    rows.append(("combos build / one common-topics answer per row (game)",
                 t["query_combos/game"] / t["baseline_common_per_row/game"], 2))
    rows.append(("combos filter keystroke x100, milliseconds", t["combos_filter/x100"] / 1000, 50))
    for scale in SCALES:
        rows.append((f"topic selector fill / addItems ({scale})",
                     t[f"handler_cbbType1Change/{scale}"] / t[f"baseline_addItems/{scale}"], 1.5))
    windows = startup(probe, folder)
    (real_time, real_mem), (bare_time, bare_mem) = windows["ludomatch"], windows["bare"]
    label_time, label_mem = windows["label"]
    # The agreed reference: a bare window showing one line of Chinese, which
    # loads the font machinery that any window with Chinese text needs.
    rows.append(("start-up time / window with a line of Chinese", real_time / label_time, 1.10))
    rows.append(("start-up peak memory / window with a line of Chinese", real_mem / label_mem, 1.25))

    width = max(len(r[0]) for r in rows)
    print(f"{'ratio'.ljust(width)}  {'value':>8}  {'target':>7}")
    missed = []
    for what, value, limit in rows:
        if limit is None:
            print(f"{what.ljust(width)}  {value:8.2f}  {'-':>7}")
            continue
        ok = value <= limit
        if not ok:
            missed.append(what)
        print(f"{what.ljust(width)}  {value:8.2f}  {'<= ' + str(limit):>7}  {'ok' if ok else 'MISSED'}")
    print()
    print(f"start-up: {real_time * 1000:.1f} ms and {real_mem / 1024:.1f} MiB; "
          f"textless window {bare_time * 1000:.1f} ms and {bare_mem / 1024:.1f} MiB")
    print(f"the reference, a bare window showing one line of Chinese: "
          f"{label_time * 1000:.1f} ms and {label_mem / 1024:.1f} MiB "
          f"({label_time / bare_time:.2f} and {label_mem / bare_mem:.2f} of the textless window)")
    print("times (fastest repetition, microseconds):")
    for name in sorted(t):
        print(f"  {name:40} {t[name]:12.1f}")
    if save:
        with open(save, "w", encoding="utf-8") as f:
            json.dump({"machine": measured_on, "fastest_us": t, "rows": rows}, f, indent=1,
                      ensure_ascii=False)
    if missed:
        print("targets missed: " + "; ".join(missed), file=sys.stderr)
        return 1
    print("every target holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
