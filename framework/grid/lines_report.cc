/*
 * Writes the refused-lines report to a debug log at trace level, asking `complete` about each row.
 */
#include "framework/grid/lines_report.h"

namespace kvad::grid {

void LogLinesReport(debuglog::DebugLog& log, int line_count, int complete_line_count,
                    const std::function<bool(int row)>& complete,
                    const std::function<std::string()>& failed_field) {
  const int level = debuglog::kLevelTrace;
  log.WriteLogLine("Raport pozycji faktury typu: oryginal", level);
  log.WriteLogLine("  Liczba pozycji: " + std::to_string(line_count), level);
  // The complete count is printed as the caller gives it; it is not recounted from `complete`.
  log.WriteLogLine("  Liczba pozycji w pelni wypelnionych: " + std::to_string(complete_line_count),
                   level);
  log.WriteLogLine("  Pozycje nie wypelnione:", level);
  for (int i = 1; i <= line_count; ++i) {
    // failed_field takes no row, so it is called again for each refused line.
    if (!complete(i)) {
      log.WriteLogLine(
          "Pozycja nr " + std::to_string(i) + ": Nie wypelnione pole " + failed_field(), level);
    }
  }
}

}  // namespace kvad::grid
