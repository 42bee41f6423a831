#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

namespace display {

class CardFace;

// A rectangle that is cleared, printed on line by line and given a card picture. It keeps what it
// shows, so it repaints after being covered, can be read back, and tells a screen reader.
class PicturePanel : public QWidget {
    Q_OBJECT

  public:
    enum class Border { None, Sunken };

    struct PrintedLine {
        QString text;
        QColor colour;
        int top;        // inside the inner area
        double stretch; // the horizontal scale that fits it in the inner width; see fitted_text.h
    };

    explicit PicturePanel(QWidget* parent = nullptr);

    void setBackground(const QColor& colour);
    void setBorder(Border border);

    // Erases the printed text (never the picture) and returns to the inner top-left.
    void clear();
    void setTextColour(const QColor& colour);
    // Draws at the print position, cut at the edges, then moves one line down.
    void printLine(const QString& text);
    // The number text followed by one blank.
    void printNumber(long number);
    // Clears the panel, then prints the number as printNumber does.
    void showNumber(long number);
    // The signed text ("+ 3", "-3"), black for zero and positives and light red for negatives.
    void printSigned(long value);
    // nullptr shows no picture.
    void setPicture(const CardFace* picture);

    const std::vector<PrintedLine>& lines() const { return lines_; }
    QStringList texts() const;
    const CardFace* picture() const { return picture_; }
    QColor background() const { return background_; }
    QColor textColour() const { return textColour_; }
    Border border() const { return border_; }
    int printTop() const { return printTop_; }
    int lineHeight() const;
    QRect innerRect() const;
    // Whether the line shows whole: condensed no further than the floor, its ink ends inside the
    // inner area.
    bool showsWhole(const PrintedLine& line) const;

    // What a screen reader calls the panel: the label, then what the panel shows; a card place
    // names its card. Panels read together speak as one through the first of them.
    void setSpokenLabel(const QString& label);
    static void readTogether(std::span<PicturePanel* const> panels);
    // A card place is read as the card it shows, and as nothing while empty.
    void setCardPlace(bool cardPlace) { cardPlace_ = cardPlace; }
    bool isCardPlace() const { return cardPlace_; }
    QString spokenText() const;
    bool isReadByAnother() const { return speaker_ != nullptr; }

  signals:
    // What a screen reader hears of the panel has changed; raised on the panel that speaks it.
    void spokenTextChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString shownText() const;
    // Tells assistive technologies that what the panel says has changed.
    void announceChange();

    QColor background_{Qt::white};
    QColor textColour_{Qt::black};
    Border border_ = Border::None;
    std::vector<PrintedLine> lines_;
    int printTop_ = 0;
    const CardFace* picture_ = nullptr;
    QString spokenLabel_;
    bool cardPlace_ = false;
    PicturePanel* speaker_ = nullptr;           // the panel that reads this one, if any
    std::vector<const PicturePanel*> readAlso_; // the panels this one reads after its own text
};

} // namespace display
