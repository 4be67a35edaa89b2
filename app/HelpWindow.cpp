#include "app/HelpWindow.h"

#include "app/HelpText.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr QSize kHelpWindowSize{560, 620};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(HelpText::title());
    setModal(false);
    m_text = new QTextBrowser(this);
    m_text->setOpenLinks(false);
    m_text->setTabChangesFocus(true);
    m_text->setHtml(HelpText::html());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    setTabOrder(m_text, buttons->button(QDialogButtonBox::Close));
    resize(kHelpWindowSize);
}

void HelpWindow::present() {
    m_text->setFocus();
    show();
    raise();
    activateWindow();
}

} // namespace app
