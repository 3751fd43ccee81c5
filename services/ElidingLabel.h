// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// A one-line plain-text label for names the user gives: a name longer than
// the room it has is drawn elided, with the whole name as the label's tool
// tip, and the label asks for no more width than a few words, so that a
// long name never widens its window. text() stays the whole text.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // The text as drawn in the label's present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Widths in average characters: what the label asks for at most, and
    // the least it can be made.
    static constexpr int preferredChars = 40;
    static constexpr int minimumChars = 8;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode mode;
};
