#pragma once
// The report of a document's lines a control writes to its log when a send or save refuses
// incomplete lines: the counts, then each incomplete line with the field that failed.

#include <functional>
#include <string>

#include "framework/log/debug_log.h"

namespace kvad::grid {

// Writes, at level 4: the report's title, the number of lines and of complete ones, then for
// each line among rows 1 to line_count that `complete` refuses its number and `failed_field`
// (the field the check named).
void LogLinesReport(debuglog::DebugLog& log, int line_count, int complete_line_count,
                    const std::function<bool(int row)>& complete,
                    const std::function<std::string()>& failed_field);

}  // namespace kvad::grid
