#include "app/HelpWindow.h"

#include "app/HelpText.h"
#include "ui/Input.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr QSize kHelpWindowSize{560, 620};

} // namespace

HelpWindow::HelpWindow(QWidget* parent, std::function<void()> endGame)
    : QDialog(parent), m_endGame(std::move(endGame)) {
    setWindowTitle(HelpText::title());
    setModal(false);
    m_text = new QTextBrowser(this);
    m_text->setOpenLinks(false);
    m_text->setTabChangesFocus(true);
    m_text->setHtml(HelpText::html());

    // The caption is the game's own, translated where Qt's catalogues are
    // missing or have no such language.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* const close = buttons->addButton(
        QCoreApplication::translate("app::HelpWindow", "Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    setTabOrder(m_text, close);
    resize(kHelpWindowSize);
}

// Keys the text and the button leave reach the window here.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (ui::commandForKey(event->keyCombination()) == ui::Action::ExitGame) {
        m_endGame();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HelpWindow::present() {
    m_text->setFocus();
    show();
    raise();
    activateWindow();
}

} // namespace app
