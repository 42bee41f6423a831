#include "desktop/windows/explanation_window.h"

#include "core/explanation/explanation_layout.h"
#include "desktop/kit/announcer.h"
#include "desktop/kit/caption_button.h"
#include "desktop/kit/layout_table.h"

namespace desktop {

ExplanationWindow::ExplanationWindow(QWidget* parent)
    : QDialog(parent), announcer_(new Announcer(this)), page_(measure_, *this) {
    applyWindowLayout(*this, explanation::explanationWindow);
    buildLayout(*this, explanation::explanationWindow, page_.panels());
    passClicks(*this, [this](const std::string& name) { page_.press(name); });
    enterPressesFocusedButton(*this);
}

ExplanationWindow::~ExplanationWindow() {
    removeControls(*this);
}

void ExplanationWindow::announce(std::string_view text) {
    announcer_->announce(text);
}

} // namespace desktop
