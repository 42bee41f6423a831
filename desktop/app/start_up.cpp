#include "desktop/app/start_up.h"

#include "desktop/app/runtime_folder.h"
#include "desktop/app/window_system.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage>* held = nullptr;

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (runtimeFolderWithheld() && message.startsWith(QLatin1String("QStandardPaths: "))) {
        return; // Qt finding no runtime folder where the program saw to it that it finds none
    }
    if (type != QtFatalMsg) {
        held->append({type, QByteArray(context.category), message});
        return;
    }
    QStringList earlier;
    for (const HeldMessage& m : *held) {
        earlier << m.text;
    }
    tellUser(explainStartFailure(earlier, message));
    std::_Exit(1); // a missing display is no crash: no abort, no core file
}

// The folders Qt looks in for its platform plugins.
QStringList platformPluginFolders() {
    QStringList folders;
    if (const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !direct.isEmpty()) {
        folders << direct;
    }
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The plugin file of a window system: "wayland" is Qt's generic Wayland plugin.
QString pluginFile(const std::string& name) {
    const QString key = QString::fromStdString(name == "wayland" ? "wayland-generic" : name);
    return QStringLiteral("libq%1.so").arg(key);
}

StartPlace startPlace(const QStringList& arguments) {
    StartPlace place;
    const qsizetype at = arguments.indexOf(QStringLiteral("-platform"));
    if (at >= 0 && at + 1 < arguments.size()) {
        place.platformArgument = arguments[at + 1].toStdString();
    }
    place.variable = [](const std::string& name) {
        return qEnvironmentVariable(name.c_str()).toStdString();
    };
    place.hasPlugin = [](const std::string& name) {
        for (const QString& folder : platformPluginFolders()) {
            if (QFileInfo::exists(folder + QLatin1Char('/') + pluginFile(name))) {
                return true;
            }
        }
        return false;
    };
    place.exists = [](const std::string& path) {
        return QFileInfo::exists(QString::fromStdString(path));
    };
    place.installedPlatforms = [] {
        QStringList names;
        for (const QString& folder : platformPluginFolders()) {
            for (QString file : QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files)) {
                file = file.mid(4).chopped(3);
                names << (file == QLatin1String("wayland-generic") ? QStringLiteral("wayland")
                                                                   : file);
            }
        }
        names.removeDuplicates();
        std::vector<std::string> result;
        for (const QString& name : names) {
            result.push_back(name.toStdString());
        }
        return result;
    };
    return place;
}

} // namespace

void tellUser(const QString& line) {
    std::fprintf(stderr, "card-drill: %s\n", qPrintable(line));
    std::fflush(stderr);
}

QString missingDisplay(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (const auto problem = windowSystemProblem(startPlace(arguments))) {
        return QString::fromStdString(*problem);
    }
#else
    (void)arguments;
#endif
    return {};
}

QString explainStartFailure(const QStringList& earlierMessages, const QString& fatalMessage) {
    const QString earlier = earlierMessages.join(QLatin1Char('\n'));
    static const QRegularExpression noConnection(
        QStringLiteral("could not connect to display ?(.*)"));
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
    if (const auto m = noConnection.match(earlier); m.hasMatch()) {
        const QString display = m.captured(1).trimmed();
        return QStringLiteral("cannot connect to the graphical display \"%1\"; check that the "
                              "desktop session is running and that DISPLAY names it")
            .arg(display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display);
    }
    if (const auto m = notFound.match(earlier); m.hasMatch()) {
        QString line =
            QStringLiteral("the window system \"%1\" is not available here").arg(m.captured(1));
        if (const auto list = available.match(fatalMessage); list.hasMatch()) {
            line += QStringLiteral("; choose one of: %1").arg(list.captured(1));
        }
        return line;
    }
    if (fatalMessage.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // Qt's own advice to reinstall is no help: nothing is missing from the program.
        return QStringLiteral("cannot open a window: none of the window systems tried could "
                              "start; check that the desktop session is running");
    }
    return QStringLiteral("cannot open a window: %1")
        .arg(fatalMessage.section(QLatin1Char('\n'), 0, 0).trimmed());
}

void guardWindowSystemStart() {
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(duringStart);
}

void started() {
    qInstallMessageHandler(previousHandler);
    // What the window system said while starting is passed on as it would have been.
    for (const HeldMessage& m : *held) {
        QMessageLogContext context;
        context.category = m.category.constData();
        qt_message_output(m.type, context, m.text);
    }
    delete held;
    held = nullptr;
}

} // namespace app
