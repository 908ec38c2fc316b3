#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/format/table_data.h"

// The C++ text of the record definitions. Beside its fields, a class gets its name and a list of its fields
// (VisitFields), from which the loader knows what to expect in a data file.
namespace orv::ScriptCreater {

// Only such a name may become source text or part of a path.
bool IsPlainIdentifier(std::string_view name);

// The field's name in C++: a keyword gets an underscore.
std::string MemberName(const std::string& fieldName);

// Writes `folder`/`fileName`.h: the header lines, then `content`.
void CreateScripts(const std::string& folder, const std::string& fileName, const std::string& content);

// The body of a record.
std::string GetParagraphFromParametes(const std::vector<TableField>& parameters);

// The body of a holder.
std::string GetHolderParagraph(const std::string& recordClass);

// One class around a body.
std::string GetContent(const std::string& className, const std::string& theContent);

}  // namespace orv::ScriptCreater
