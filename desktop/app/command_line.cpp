/*
 * Looks through the arguments in order and answers the first option it knows.
 */
#include "desktop/app/command_line.h"

namespace app {

std::optional<std::string> commandLineAnswer(const QStringList& arguments) {
    // The first argument is the program's own name; mid(1) of an empty list is empty too, so
    // nothing is read.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version")) {
            return std::string("card-drill ") + CARD_DRILL_VERSION;
        }
        if (argument == QLatin1String("--help")) {
            return "Usage: card-drill  (a drill in adding and subtracting positive and negative "
                   "numbers; it opens its menu window and takes no options but --help and "
                   "--version)";
        }
    }
    return std::nullopt;
}

} // namespace app
