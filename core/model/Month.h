#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// A month of the game's calendar, as the table writes it: YYYY-MM.
struct TMonth {
    int year = 0;
    int month = 1; // 1-12

    // Months in order, as one number: comparing two months compares these.
    int Count() const { return year * 12 + month - 1; }
    QString Text() const;

    friend auto operator<=>(const TMonth &a, const TMonth &b) { return a.Count() <=> b.Count(); }
    friend bool operator==(const TMonth &, const TMonth &) = default;
};

// A month written YYYY-MM (four digits, a dash, two digits 01-12); nothing for
// any other text, blanks around it aside.
std::optional<TMonth> ReadMonth(QStringView text);

// A month a player gives: YYYY-MM, or YYYY alone for that year's last month,
// December, by which everything the year brings is out.
std::optional<TMonth> ReadGivenMonth(QStringView text);

// Whether something dated `from` is out by `month`: what has no date, or a date
// that is no month, always is.
bool OutBy(QStringView from, TMonth month);
