#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

class QAccessibleInterface;

namespace desktop {

class Announcement;

// Tells screen readers a text wherever their focus is, and never shows on screen: a notification
// that turns showing, inside a status bar of its own. Orca speaks such a notification at once, by
// its text alone, without its role and without the window's other labels.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* window);

    void announce(std::string_view text);

  private:
    Announcement* announcement_;
};

// The accessible interface of an announcer and of its announcement; nullptr for any other object.
QAccessibleInterface* announcerInterface(QObject* object);

} // namespace desktop
