#include "desktop/kit/layout_table.h"

#include "core/numbers/spoken_reading.h"
#include "core/panels/caption_lines.h"
#include "desktop/kit/accessibility.h"
#include "desktop/kit/caption_button.h"
#include "desktop/kit/fonts.h"
#include "desktop/kit/group_frame.h"
#include "desktop/kit/qt_text_measure.h"
#include "desktop/kit/shape.h"
#include "desktop/kit/text_label.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace desktop {

using layout::ControlRow;
using layout::Kind;

namespace {

// A window of the layout keeps its size: it is neither maximised nor made full screen, where the
// fixed-size window would only sit in a corner.
class KeepsItsSize final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange &&
            (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    window->setWindowState(window->windowState() &
                                           ~(Qt::WindowFullScreen | Qt::WindowMaximized));
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

QString qt(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void setColour(QWidget& widget, QPalette::ColorRole role, const layout::Colour& colour) {
    if (!colour.rgb) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, QColor::fromRgb(*colour.rgb));
    widget.setPalette(palette);
}

QWidget* makeLabel(const ControlRow& row, const QString& shown) {
    auto* label = new TextLabel(shown);
    label->setHeardInPanel(row.captionOf != nullptr);
    setColour(*label, QPalette::WindowText, row.text);
    setColour(*label, QPalette::Window, row.back);
    return label;
}

QWidget* makeShape(const ControlRow& row) {
    auto* shape = new Shape;
    if (row.kind == Kind::FilledRect && row.back.rgb) {
        shape->setFill(QColor::fromRgb(*row.back.rgb));
    }
    shape->setLineColour(QColor::fromRgb(row.line.rgb.value_or(layout::unsetLineColour)));
    shape->setLineWidth(row.lineWidth);
    return shape;
}

QWidget* makeGroupBox(const ControlRow& row) {
    auto* box = new GroupFrame;
    setColour(*box, QPalette::Window, row.back);
    return box;
}

// What a screen reader calls a button or a label: its caption in words, where they differ from
// the lines it shows.
QWidget* named(QWidget* control, const ControlRow& row, const QString& shown) {
    if (const std::string spoken = numbers::spokenCaption(row.caption);
        qt(spoken.c_str()) != shown) {
        control->setAccessibleName(QString::fromStdString(spoken));
    }
    return control;
}

QWidget* make(const layout::WindowLayout& layout, const ControlRow& row,
              const panels::PanelSet& panels) {
    static const QtTextMeasure measure;
    const QString shown = QString::fromStdString(
        panels::joinedLines(panels::captionLines(row, layout::fontOf(layout, row), measure)));
    switch (row.kind) {
    case Kind::Label:
        return named(makeLabel(row, shown), row, shown);
    case Kind::Button:
        return named(new CaptionButton(shown), row, shown);
    case Kind::Panel:
    case Kind::CardPlace:
        return new PicturePanel(panels[row.name]);
    case Kind::Outline:
    case Kind::FilledRect:
        return makeShape(row);
    case Kind::GroupBox:
        return makeGroupBox(row);
    }
    return nullptr;
}

void setFocusOrder(QWidget& window, const layout::WindowLayout& layout) {
    QWidget* previous = nullptr;
    for (const char* name : layout.focusOrder) {
        QWidget* next = &control<QWidget>(window, qt(name));
        if (previous) {
            QWidget::setTabOrder(previous, next);
        } else {
            next->setFocus(Qt::OtherFocusReason);
        }
        previous = next;
    }
}

} // namespace

void applyWindowLayout(QWidget& window, const layout::WindowLayout& layout) {
    window.setObjectName(qt(layout.name));
    window.setWindowTitle(qt(layout.title));
    // Screen readers call the window by what it is, whatever its title bar says.
    window.setAccessibleName(qt(*layout.spoken ? layout.spoken : layout.title));
    window.setFixedSize(layout.client.width, layout.client.height);
    window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    window.installEventFilter(new KeepsItsSize(&window));
    // One icon for every window: a new icon object for each would add new keys to the pixmap
    // cache on every visit.
    static const QIcon applicationIcon = [] {
        QIcon icon;
        for (const int size : {16, 32, 64, 128}) {
            const QByteArray pixels =
                QResource(QStringLiteral(":/icon/window-%1.argb").arg(size)).uncompressedData();
            if (pixels.size() == qsizetype(size) * size * 4) {
                // A copy: the image would otherwise keep pointing into the bytes read here.
                icon.addPixmap(
                    QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()),
                                              size, size, QImage::Format_ARGB32_Premultiplied)
                                           .copy()));
            }
        }
        return icon;
    }();
    window.setWindowIcon(applicationIcon);
    // The background is a filled rectangle behind every control, not the window's palette: a
    // palette of its own would give each new window's buttons new style-cache keys, and the
    // window system's pixmap cache keeps every key it was ever given.
    auto* backdrop = new Shape(&window);
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    backdrop->setFill(QColor::fromRgb(layout.background));
    backdrop->setLineWidth(0);
    backdrop->setGeometry(0, 0, layout.client.width, layout.client.height);
    backdrop->lower();
    if (layout.font.points > 0) {
        window.setFont(layoutFont(layout.font));
    }
}

void buildLayout(QWidget& window, const layout::WindowLayout& layout,
                 const panels::PanelSet& panels) {
    installAccessibleInterfaces();
    for (const ControlRow& row : layout.controls) {
        QWidget* parent = row.parent ? &control<QWidget>(window, qt(row.parent)) : &window;
        QWidget* widget = make(layout, row, panels);
        widget->setParent(parent);
        widget->setObjectName(qt(row.name));
        widget->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
        if (row.font.points > 0) {
            widget->setFont(layoutFont(row.font));
        }
        if (row.kind == Kind::Outline || row.kind == Kind::FilledRect) {
            widget->lower(); // shapes lie behind the controls, as drawn on the window itself
        }
    }
    if (auto* backdrop =
            window.findChild<Shape*>(QStringLiteral("Backdrop"), Qt::FindDirectChildrenOnly)) {
        backdrop->lower(); // and the background behind them all
    }
    setFocusOrder(window, layout);
}

} // namespace desktop
