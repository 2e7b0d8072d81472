// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find and replace box: "Find what", "Match case", "Whole words",
// Up or Down, "Find Next" (the default, so Enter finds) and "Cancel" (Escape); in
// its replace form also "Replace with", "Replace" and "Replace All". It stays open
// over the window without holding it up, and says in words what the last search
// found.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    // Shows the box, in its replace form or not, with `what` (when not empty) in
    // "Find what", and gives that field the focus.
    void showFor(bool replacing, const QString &what);

    QString what() const;
    QString with() const;
    bool matchCase() const;
    bool wholeWords() const;
    bool upwards() const;
    void tell(const QString &message);
    // While a search runs, Escape and "Cancel" stop it instead of closing the box.
    void setBusy(bool busy) { m_busy = busy; }
    void reject() override;

signals:
    void findNextClicked();
    void replaceClicked();
    void replaceAllClicked();
    void stopClicked();

private:
    QLineEdit *m_what = nullptr;
    QLabel *m_withLabel = nullptr;
    QLineEdit *m_with = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QRadioButton *m_up = nullptr;
    QRadioButton *m_down = nullptr;
    QPushButton *m_findNext = nullptr;
    QPushButton *m_replace = nullptr;
    QPushButton *m_replaceAll = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_message = nullptr;
    bool m_busy = false;
};
