#pragma once
// A content provider of the phone, reached by its authority through the content resolver.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "phone/android/ValueMapObject.h"
#include "phone/content/ParsedUri.h"
#include "phone/content/SqliteDb.h"

namespace phone {

class ContentProvider {
 public:
  virtual ~ContentProvider() = default;

  virtual CursorData Query(const ParsedUri& uri, const std::vector<std::string>& projection,
                           const std::string* selection, const std::vector<std::string>& selectionArgs,
                           const std::string* sortOrder) = 0;
  // The new row's URI.
  virtual std::optional<std::string> Insert(const ParsedUri& uri, const ValueMapObject::Map& values) = 0;
  virtual int Update(const ParsedUri& uri, const ValueMapObject::Map& values, const std::string* selection,
                     const std::vector<std::string>& selectionArgs) = 0;
  virtual int Delete(const ParsedUri& uri, const std::string* selection,
                     const std::vector<std::string>& selectionArgs) = 0;
  // The file behind a URI; FileNotFoundException when there is none.
  virtual std::filesystem::path OpenFile(const ParsedUri& uri);
};

}  // namespace phone
