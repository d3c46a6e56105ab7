/*
 * Dates albums by day and orders them by name. Days are compared as local midnights, so the time
 * of day does not matter: adding a photo moves the album's date to that of its newest photo, and
 * the formatter checks it against the midnights of today and yesterday.
 */
#include "apps/photos/gallery3d/PhotoInfo.h"

#include <cstdio>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "home/icons/CultureCollator.h"

namespace dirudu::gallery {

namespace {

std::time_t LocalMidnight(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself, which can differ from that of the
    // given moment.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The day before a local midnight, as a local midnight (days are not always 24 h long).
std::time_t PreviousMidnight(std::time_t midnight)
{
    std::tm local{};
    localtime_r(&midnight, &local);
    // On the 1st this gives day 0, which mktime turns into the last day of the month before.
    local.tm_mday -= 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace

PhotoGroupInfo::PhotoGroupInfo() : dateAdded(LocalMidnight(std::time(nullptr))) {}

PhotoGroupInfo::PhotoGroupInfo(std::string name) : PhotoGroupInfo() { bucketName = std::move(name); }

void PhotoGroupInfo::Add(const PhotoInfo& photo)
{
    photos.push_back(photo);
    // The flag lets the first photo set the date even when its DateAdded is 0; after that only a
    // strictly newer one does.
    if (m_HasPhoto && photo.DateAdded <= m_NewestAdded) return;
    m_HasPhoto = true;
    m_NewestAdded = photo.DateAdded;
    dateAdded = LocalMidnight(static_cast<std::time_t>(photo.DateAdded));
}

std::string PhotoGroupInfo::GetFormattedAddedDate() const { return GetFormattedAddedDate(std::time(nullptr)); }

std::string PhotoGroupInfo::GetFormattedAddedDate(std::time_t now) const
{
    const std::time_t today = LocalMidnight(now);
    if (dateAdded == today) return "Today";
    if (dateAdded == PreviousMidnight(today)) return "Yesterday";
    std::tm local{};
    localtime_r(&dateAdded, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string ShortAlbumName(const std::string& bucketName)
{
    const std::size_t slash = bucketName.rfind('/');
    // A name that ends in "/" gives an empty string.
    return slash == std::string::npos ? bucketName : bucketName.substr(slash + 1);
}

int PhotoGroupInfoCompare::Compare(const PhotoGroupInfo& x, const PhotoGroupInfo& y) const
{
    const std::string a = ShortAlbumName(x.bucketName);
    const std::string b = ShortAlbumName(y.bucketName);
    if (const icu::Collator* collator = CultureCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator->compare(icu::UnicodeString::fromUTF8(a),
                                                          icu::UnicodeString::fromUTF8(b), status);
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    // Byte order decides when there is no collator or its comparison fails.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace dirudu::gallery
