#pragma once

#include <string>
#include <string_view>

namespace gasort {

enum class ChartFormat { Svg, Png };

// The format a chart file's name asks for by its extension (either case), or why the name
// asks for none.
std::string chartFormatProblem(const std::string& file, ChartFormat& format);

// Writes `bytes` as `file`: to a temporary file beside it, which takes its name only once it
// is complete, so that a failed write leaves neither a truncated chart nor the old one lost.
// Through a symbolic link the file it leads to is replaced. Returns why the file cannot be
// written, or nothing.
std::string writeChartFile(const std::string& file, std::string_view bytes);

}  // namespace gasort
