#pragma once

#include <QLabel>

namespace desktop {

// A static text that is condensed horizontally where it would otherwise be cut at its edges.
class TextLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TextLabel(const QString& caption, QWidget* parent = nullptr);

    // The horizontal scale the text needs to show whole; see fitted_text.h.
    double textStretch() const;

    // The caption of a panel whose name screen readers hear it in: not read a second time.
    void setHeardInPanel(bool heard) { heardInPanel_ = heard; }
    bool isHeardInPanel() const { return heardInPanel_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool heardInPanel_ = false;
    int flags() const;
    // How far a one-line text is raised, within the blank above its ink, where the stand-in
    // font's ink would otherwise pass the bottom edge.
    double lift() const;
};

} // namespace desktop
