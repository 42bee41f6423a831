#pragma once

#include "display/picture_panel.h"

#include <QPushButton>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <span>

// A window's layout written as a table of controls, one row a control, built into widgets whose
// objectName is the row's name.
namespace display {

enum class Kind {
    Label,      // static text
    Button,     // push button; the caption wraps when it is wider than the button
    Panel,      // PicturePanel
    CardPlace,  // PicturePanel that shows a card
    Outline,    // rectangle outline, no fill
    FilledRect, // filled rectangle with a border
    GroupBox,   // group box without a caption
};

using Border = PicturePanel::Border;

struct Colour {
    constexpr Colour() = default;
    constexpr Colour(QRgb rgb) : rgb(rgb) {}
    std::optional<QRgb> rgb;
};

struct Font {
    double points = 0; // 0: the control has no font of its own
    bool bold = false;
};

inline constexpr bool bold = true;

struct ControlRow {
    const char* name;
    Kind kind;
    QRect place;
    Font font{};
    Colour text{};
    Colour back{};
    Border border = Border::None;
    const char* caption = "";
    Colour line{}; // shapes: border colour; unset: the system's window-text colour
    int lineWidth = 0;
    const char* parent = nullptr; // the group box that holds it; nullptr: the window
    bool wordWrap = false;
    const char* spoken = ""; // panels: what a screen reader calls it, before what it shows
};

struct WindowLayout {
    const char* title;
    QSize client;
    QRgb background;
    Font font{};
};

void applyWindowLayout(QWidget& window, const WindowLayout& layout);
void buildLayout(QWidget& window, std::span<const ControlRow> controls);
// Tab order of the named controls; the first one takes the keyboard focus.
void setFocusOrder(QWidget& window, std::initializer_list<const char*> names);

// The control of the window with that name; a missing name is a fault in the layout table.
template <class T> T& control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) {
        qFatal("no control named %s", qPrintable(name));
    }
    return *found;
}

inline PicturePanel& panel(const QWidget& window, const QString& name) {
    return control<PicturePanel>(window, name);
}

inline QPushButton& button(const QWidget& window, const QString& name) {
    return control<QPushButton>(window, name);
}

// Runs the handler on every click of the button: the one way the windows wire their buttons.
template <class Handler> void onClick(QPushButton& button, QObject* receiver, Handler handler) {
    QObject::connect(&button, &QPushButton::clicked, receiver, handler);
}

} // namespace display
