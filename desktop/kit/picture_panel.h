#pragma once

#include "core/layout/control_table.h"
#include "core/panels/panel.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace desktop {

// Draws one panel of the core: its border, background, card and printed lines, condensed where a
// line needs it. Told that the panel may have changed, it draws again only when what the panel
// shows has really changed, and tells screen readers when what the panel says has.
class PicturePanel : public QWidget {
    Q_OBJECT

  public:
    explicit PicturePanel(const panels::Panel& model, QWidget* parent = nullptr);

    const panels::Panel& model() const { return *model_; }

    // What the panel shows or says may have changed.
    void refresh();
    // The core's panel is going with its window: from now on the widget shows it empty and says
    // nothing of it, until the widget goes too.
    void detach();

    // What the panel shows, read back in Qt's terms.
    struct ShownLine {
        QString text;
        QColor colour;
        int top;        // inside the inner area
        double stretch; // the horizontal scale that fits it in the inner width
    };
    std::vector<ShownLine> lines() const;
    QStringList texts() const;
    const cards::Card* picture() const { return model_ ? model_->picture() : nullptr; }
    QColor background() const;
    QColor textColour() const;
    layout::Border border() const { return row_.border; }
    int printTop() const { return model_ ? model_->printTop() : 0; }
    int lineHeight() const { return model_ ? model_->lineHeight() : 0; }
    QRect innerRect() const;
    // Whether the line shows whole: condensed no further than the floor, its ink ends inside the
    // inner area.
    bool showsWhole(const ShownLine& line) const;

    QString spokenText() const;
    bool isCardPlace() const { return row_.kind == layout::Kind::CardPlace; }
    bool isReadByAnother() const { return model_ && model_->isReadByAnother(); }

  signals:
    // What a screen reader hears of the panel has changed; raised on the panel that speaks it.
    void spokenTextChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Shown {
        std::vector<panels::PrintedLine> lines;
        const cards::Card* picture = nullptr;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown() const { return model_ ? Shown{model_->lines(), model_->picture()} : Shown{}; }

    const layout::ControlRow& row_;
    const QColor background_;
    const panels::Panel* model_;
    Shown drawn_;                         // what the last paint showed
    unsigned long announcedRevision_ = 0; // what screen readers were last announced the panel says
};

} // namespace desktop
