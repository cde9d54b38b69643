/*
 * Builds a small frameless dialog with a heading, a line of text and one centred button that
 * accepts it. All the work is in the constructor: the widgets are made as children of the dialog,
 * arranged in nested layouts, and the size is set from the finished layout.
 */
#include "CongratulationsDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

// The layout that takes the item owns it, so each call makes a new one.
QSpacerItem* Stretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

CongratulationsDialog::CongratulationsDialog(QWidget* parent) : QDialog(parent)
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate("CongratulationsDialog", source);
    };
    setObjectName(QStringLiteral("CongratulationsDialog"));
    // Adds to the flags QDialog has set, since setWindowFlags replaces the whole set.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(text("Congratulations!"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(20, 22, 20, 22);

    auto* texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout_2"));
    texts->setSpacing(5);
    texts->setContentsMargins(0, 0, 0, 0);
    auto* header = new QLabel(text("Congratulations!"), this);
    header->setObjectName(QStringLiteral("headerLabel"));
    header->setAlignment(Qt::AlignCenter);
    auto* info = new QLabel(text("You have read the program and are ready to start work"), this);
    info->setObjectName(QStringLiteral("infoLabel"));
    info->setAlignment(Qt::AlignCenter);
    info->setWordWrap(true);
    texts->addWidget(header);
    texts->addWidget(info);
    layout->addLayout(texts);
    layout->addItem(new QSpacerItem(20, 22, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto* start = new QToolButton(this);
    start->setObjectName(QStringLiteral("startButton"));
    start->setText(text("Start"));
    // Two equal stretches share the spare width, which keeps the button in the middle.
    buttonRow->addItem(Stretch());
    buttonRow->addWidget(start);
    buttonRow->addItem(Stretch());
    layout->addLayout(buttonRow);
    connect(start, &QToolButton::clicked, this, &QDialog::accept);
    // As tall as its texts at its width: no empty band above them.
    constexpr int WIDTH = 253;
    // The wrapped label makes the height depend on the width, so this runs after the last item is
    // added.
    resize(WIDTH, layout->totalHeightForWidth(WIDTH));
}

CongratulationsDialog::~CongratulationsDialog() = default;

} // namespace Zantro::Varnel
