#pragma once

// The drill's buttons by role, each beside its name in the layout.
namespace drill::buttons {

inline constexpr const char* basicStart = "Command18";
inline constexpr const char* standardStart = "Command1";
inline constexpr const char* nextProblem = "Command2";
inline constexpr const char* end = "Command3";
inline constexpr const char* clearAnswer = "Command17"; // "CLS（訂正）"
inline constexpr const char* check = "Command4";        // "答え合わせ"
inline constexpr const char* hint = "Command19";
// The keypad's keys are named in drill::keypad, beside the characters they type.

} // namespace drill::buttons
