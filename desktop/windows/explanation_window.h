#pragma once

#include "core/explanation/explanation_page.h"
#include "core/host/window_host.h"
#include "desktop/kit/qt_text_measure.h"

#include <QDialog>
#include <string_view>

namespace desktop {

class Announcer;

// The explanation page "説明ページ" on the desktop: draws the core's page and passes clicks in.
class ExplanationWindow : public QDialog, private host::WindowHost {
    Q_OBJECT

  public:
    explicit ExplanationWindow(QWidget* parent = nullptr);
    ~ExplanationWindow() override;

  private:
    void openWindow(host::Window) override {} // the page opens no window
    void closeWindow() override { QDialog::close(); }
    void announce(std::string_view text) override;
    void endProgram() override {} // the page has no end button

    QtTextMeasure measure_;
    Announcer* announcer_; // made before the core window, whose handlers announce
    explanation::ExplanationPage page_;
};

} // namespace desktop
