#include "platform/viewframe.h"

ViewFrame::ViewFrame(QObject *container, QObject *parent)
    : QObject(parent), m_container(container)
{
}
