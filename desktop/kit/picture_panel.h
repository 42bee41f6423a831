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
// line needs it. It draws again only when what the panel shows has really changed, and tells
// screen readers when what the panel says has.
class PicturePanel : public QWidget, private panels::PanelObserver {
    Q_OBJECT

  public:
    explicit PicturePanel(panels::Panel& model, QWidget* parent = nullptr);
    ~PicturePanel() override;

    const panels::Panel& model() const { return model_; }
    panels::Panel& model() { return model_; }

    // What the panel shows, read back in Qt's terms.
    struct ShownLine {
        QString text;
        QColor colour;
        int top;        // inside the inner area
        double stretch; // the horizontal scale that fits it in the inner width
    };
    std::vector<ShownLine> lines() const;
    QStringList texts() const;
    const cards::Card* picture() const { return model_.picture(); }
    QColor background() const;
    QColor textColour() const;
    layout::Border border() const { return model_.row().border; }
    int printTop() const { return model_.printTop(); }
    int lineHeight() const { return model_.lineHeight(); }
    QRect innerRect() const;
    // Whether the line shows whole: condensed no further than the floor, its ink ends inside the
    // inner area.
    bool showsWhole(const ShownLine& line) const;

    QString spokenText() const;
    bool isCardPlace() const { return model_.isCardPlace(); }
    bool isReadByAnother() const { return model_.isReadByAnother(); }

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
    Shown shown() const { return {model_.lines(), model_.picture()}; }

    void shownChanged() override;
    void spokenChanged() override;

    panels::Panel& model_;
    Shown drawn_;               // what the last paint showed
    bool checkPending_ = false; // a look at whether to draw again is on its way
};

} // namespace desktop
