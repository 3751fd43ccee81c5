// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QLabel>
#include <QString>

class QEnterEvent;
class QEvent;
class QHBoxLayout;
class QMouseEvent;
class QPushButton;
class QVBoxLayout;
class tApplication;

// A label that stands for a link: a click reports the URL, and the cursor is
// a pointing hand while the mouse is over it.
class UrlLabel : public QLabel
{
    Q_OBJECT
public:
    UrlLabel(const QString &url, const QString &text, QWidget *parent = nullptr, const QString &name = QString());
    ~UrlLabel() override;

    QString url() const { return url_; }

signals:
    void sigClicked(const QString &url);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void restoreCursor();

    QString url_;
    bool cursorSet = false; // whether this label holds an override cursor
};

// The splash picture with name, version and the web link, and the
// contributors text.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(tApplication *app, QWidget *parent = nullptr, const QString &name = QString());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void slotLinkLabelClicked(const QString &url);
    void slotContributors();

private:
    tApplication *application; // not owned
    UrlLabel *linkLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *pictureLabel = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QHBoxLayout *linkRow = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *pictureLayout = nullptr;
    QPushButton *contributorsButton = nullptr;
    QPushButton *okButton = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
};
