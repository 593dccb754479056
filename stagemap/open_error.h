#pragma once

#include <string>
#include <string_view>

// The message box both programs show when a file they were given (a stage map, an object image) cannot be
// opened: its title, and its text for the file's name.
inline constexpr std::string_view kOpenErrorTitle = "Open Error";

inline std::string OpenErrorText(std::string_view file_name) {
  return std::string(file_name) + " 파일을 열지 못했습니다.";
}
