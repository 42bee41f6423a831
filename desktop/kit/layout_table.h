#pragma once

#include "core/layout/control_table.h"
#include "core/panels/panel_set.h"
#include "desktop/kit/picture_panel.h"

#include <QPushButton>
#include <QWidget>

// A window's layout table built into widgets whose objectName is the row's name.
namespace desktop {

using layout::Border;

// Title, fixed client size, background, font and icon of the window.
void applyWindowLayout(QWidget& window, const layout::WindowLayout& layout);
// Every row a widget, its panels drawing the panels of the set; then the tab order, the first of
// which takes the keyboard focus.
void buildLayout(QWidget& window, const layout::WindowLayout& layout,
                 const panels::PanelSet& panels);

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

// Every button of the window passes its clicks to press(name): the one way the windows wire their
// buttons to the core.
template <class Press> void passClicks(QWidget& window, Press press) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        QObject::connect(button, &QPushButton::clicked, &window,
                         [press, name = button->objectName().toStdString()] { press(name); });
    }
}

} // namespace desktop
