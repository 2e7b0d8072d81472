#include "platform/widgetmessages.h"

#include <QMessageBox>

void WidgetMessages::showError(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}
