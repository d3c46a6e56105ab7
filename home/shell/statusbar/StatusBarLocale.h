#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace dirudu {

// The status bar's locale: day and month names of the six shipped languages and the custom date
// patterns of the language tables ("d", "dd", "ddd", "dddd", "M", "MM", "MMM", "MMMM", text in
// single quotes, everything else as it stands). A language outside the six reads as English.
class StatusBarLocale {
public:
    StatusBarLocale() = default;
    // From a language code such as "de" or "de-DE"; the name stays as given.
    explicit StatusBarLocale(std::string name);

    const std::string& Name() const { return m_Name; }
    // The date (tm_mday, tm_mon, tm_wday are read) written with the pattern.
    std::string Format(const std::tm& date, std::string_view pattern) const;
    // The full name of the day of the week (tm_wday, 0 is Sunday).
    std::string DayName(const std::tm& date) const;

private:
    std::string m_Name = "en";
    int m_Table = 0;
};

}  // namespace dirudu
