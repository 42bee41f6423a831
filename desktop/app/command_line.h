#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace app {

// The program needs nothing from the command line; it answers only what users of any program try
// first. The line to print and exit with, for --version and --help; nothing for any other
// arguments, which are left to the window system or ignored.
std::optional<std::string> commandLineAnswer(const QStringList& arguments);

} // namespace app
