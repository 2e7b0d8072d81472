// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/putbackbox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

PutBackBox::PutBackBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_words(new QLabel(this)),
      m_putBack(new QPushButton(tr("&Put Back"), this)), m_close(new QPushButton(tr("&Close"), this))
{
    setObjectName(QStringLiteral("putBackBox"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    auto *icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    m_words->setWordWrap(true);
    m_words->setTextFormat(Qt::PlainText);
    m_words->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_putBack, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    m_putBack->setDefault(true);
    m_putBack->setAccessibleDescription(
        tr("Adds the lines of your save that the note lacks to its end, one undo away"));

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_words, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_words->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_words->setMaximumWidth(fontMetrics().averageCharWidth() * 70);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PutBackBox::tell(const QString &title, const QString &text, std::function<void(bool putBack)> answered)
{
    m_answered = std::move(answered);
    setWindowTitle(title);
    m_words->setText(text);
    m_words->setAccessibleName(text);
    if (isVisible())
        return;
    adjustSize();
    placeBesideWindow();
    show();
}

void PutBackBox::placeBesideWindow()
{
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    const QRect beside = window->frameGeometry();
    // Where the user is typing: the widget with the focus, most often the text area.
    const QWidget *typing = window->focusWidget();
    const QRect typed = typing ? QRect(typing->mapToGlobal(QPoint(0, 0)), typing->size()) : beside;
    const QRect screen = window->screen()->availableGeometry();
    // The frame the window manager adds is not known before the box is shown.
    const QSize size = sizeHint() + QSize(8, 32);
    constexpr int Gap = 8;
    const QList<QPoint> places{{beside.left(), beside.bottom() + Gap},
                               {beside.right() + Gap, beside.top()},
                               {beside.left() - size.width() - Gap, beside.top()},
                               {beside.left(), beside.top() - size.height() - Gap}};
    const auto hidden = [&size](QPoint place, const QRect &of) {
        const QRect over = QRect(place, size).intersected(of);
        return over.isEmpty() ? qint64(0) : qint64(over.width()) * over.height();
    };
    QPoint best;
    std::pair<qint64, qint64> leastHidden{-1, -1};
    for (QPoint place : places) {
        // Kept on the screen, it may come over the window after all: the place
        // hiding the least of what is typed wins, then the least of the window,
        // below it first.
        place.setX(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - size.width())));
        place.setY(std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
        const std::pair<qint64, qint64> cost{hidden(place, typed), hidden(place, beside)};
        if (leastHidden.first < 0 || cost < leastHidden) {
            leastHidden = cost;
            best = place;
        }
    }
    move(best);
}

void PutBackBox::done(int result)
{
    QDialog::done(result);
    if (const std::function<void(bool)> answered = std::exchange(m_answered, {}))
        answered(result == Accepted);
}
