#pragma once

#include "core/explanation/explanation_page.h"
#include "core/host/window_host.h"
#include "desktop/kit/qt_text_measure.h"

#include <QDialog>

namespace desktop {

// The explanation page "説明ページ" on the desktop: draws the core's page and passes clicks in.
class ExplanationWindow : public QDialog, private host::WindowHost {
    Q_OBJECT

  public:
    explicit ExplanationWindow(QWidget* parent = nullptr);
    ~ExplanationWindow() override;

  private:
    void openWindow(host::Window) override {} // the page opens no window
    void closeWindow() override { QDialog::close(); }
    void endProgram() override {} // the page has no end button

    QtTextMeasure measure_;
    explanation::ExplanationPage page_;
};

} // namespace desktop
