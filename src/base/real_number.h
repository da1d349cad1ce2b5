#pragma once
// Real numbers to and from text as std::from_chars and std::to_chars do for
// double, also on standard libraries that lack their floating-point forms
// (the browser build's).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

// Comparison tolerance of grids, lists and maps holding reals.
inline constexpr double kTolerance = 0.00001;
inline bool same_real(double a, double b) { return std::abs(a - b) < kTolerance; }

// Reads a real number at the start of the text: no leading space, no '+', no hexadecimal.
inline std::from_chars_result read_real(const char* first, const char* last, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::from_chars(first, last, out);
#else
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  const std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
  const char c = i < text.size() ? text[i] : '\0';
  const bool starts = (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
  const bool hex = c == '0' && i + 1 < text.size() && (text[i + 1] | 0x20) == 'x';
  if (!starts || hex) return {first, std::errc::invalid_argument};
  const std::string copy(text);  // strtod needs the text to end
  char* stop = nullptr;
  const double value = std::strtod(copy.c_str(), &stop);
  if (stop == copy.c_str()) return {first, std::errc::invalid_argument};
  out = value;
  return {first + (stop - copy.c_str()), std::errc()};
#endif
}

// The shortest text that reads back as exactly `value`.
inline std::string real_text(double value) {
  char buf[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
#else
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
#endif
}
