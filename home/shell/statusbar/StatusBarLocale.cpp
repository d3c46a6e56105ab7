/*
 * Writes dates with built-in name tables. The constructor picks a table by language code and keeps
 * its index; DayName and Format then read only that table. Format walks the pattern once from left
 * to right, copying literal text and replacing runs of d and M.
 */
#include "home/shell/statusbar/StatusBarLocale.h"

#include <array>

namespace dirudu {

namespace {

// Days begin with Sunday and months with January, matching the zero-based tm_wday and tm_mon that
// index them.
struct LocaleNames {
    const char* language;
    std::array<const char*, 7> days;
    std::array<const char*, 7> shortDays;
    std::array<const char*, 12> months;
    std::array<const char*, 12> shortMonths;
};

// English has to stay first: index 0 is the default table and the one left in place when no
// language matches.
const std::array<LocaleNames, 6> kLocales = {{
    {"en",
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"},
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
    {"de",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"},
     {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."}},
    {"es",
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"},
     {"ene.", "feb.", "mar.", "abr.", "may.", "jun.", "jul.", "ago.", "sept.", "oct.", "nov.", "dic."}},
    {"ja",
     {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
     {"日", "月", "火", "水", "木", "金", "土"},
     {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
     {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
    {"ko",
     {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"},
     {"일", "월", "화", "수", "목", "금", "토"},
     {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
     {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"}},
    {"zh",
     {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
     {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
     {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
     {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
}};

// Keeps table indexes in range, since the C++ remainder can be negative: for -1 and 7 it gives -1,
// then 6, then 6.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

StatusBarLocale::StatusBarLocale(std::string name) : m_Name(std::move(name)) {
    // "de-DE" is cut to "de"; without a separator the whole name is compared. The match is
    // case-sensitive, so "DE" keeps the English table. The member is read because the parameter
    // has been moved from.
    const std::string language = m_Name.substr(0, m_Name.find_first_of("-_"));
    for (std::size_t i = 0; i < kLocales.size(); ++i)
        if (language == kLocales[i].language) m_Table = static_cast<int>(i);
}

std::string StatusBarLocale::DayName(const std::tm& date) const { return kLocales[m_Table].days[Wrap(date.tm_wday, 7)]; }

std::string StatusBarLocale::Format(const std::tm& date, std::string_view pattern) const {
    const LocaleNames& names = kLocales[m_Table];
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Quoted text is copied without its quotes, and an unclosed quote takes the rest of the
        // pattern. In Spanish, "d 'de' MMMM" for 5 March gives "5 de marzo"; unquoted, the d of
        // "de" would be read as the day.
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            out.append(pattern.substr(i + 1, (end == std::string_view::npos ? pattern.size() : end) - i - 1));
            i = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        // A backslash makes the next character literal; one at the very end fails this test and is
        // written as it stands.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c != 'd' && c != 'M') {
            out += c;
            ++i;
            continue;
        }
        // The length of the run picks the form, and four or more letters give the full name.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run;
        if (c == 'd') {
            if (run == 1) out += std::to_string(date.tm_mday);
            else if (run == 2) out += TwoDigits(date.tm_mday);
            else if (run == 3) out += names.shortDays[Wrap(date.tm_wday, 7)];
            else out += names.days[Wrap(date.tm_wday, 7)];
        } else {
            // tm_mon counts from 0, so the numeric forms add 1: March is 2 and is written "3" or
            // "03".
            const int month = Wrap(date.tm_mon, 12);
            if (run == 1) out += std::to_string(month + 1);
            else if (run == 2) out += TwoDigits(month + 1);
            else if (run == 3) out += names.shortMonths[month];
            else out += names.months[month];
        }
    }
    return out;
}

}  // namespace dirudu
