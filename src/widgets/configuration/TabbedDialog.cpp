#include "widgets/configuration/TabbedDialog.h"

#include "foundation/Debug.h"
#include "widgets/animation/AnimatedStackedWidget.h"
#include "widgets/animation/ScrollObject.h"
#include "widgets/icons/IconSize.h"
#include "widgets/views/SimpleListView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>

namespace {

constexpr int Spacing = 5;
constexpr int Margin = 5;
constexpr int ButtonRowGap = 2;

template <typename Layout>
Layout* makeLayout(int spacing, QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

QLayout* makeHeading(QWidget* page, const QIcon& icon, const QString& text)
{
    auto* label = new QLabel(text, page);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMargin(Margin);

    auto* row = makeLayout<QHBoxLayout>(Spacing);
    row->addWidget(label, 1);
    if (icon.isNull())
        return row;

    auto* picture = new QLabel(page);
    picture->setMargin(Margin);
    picture->setPixmap(icon.pixmap(IconSize(IconSize::Medium)));
    picture->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(picture);
    return row;
}

/// Fills the scroll area, and gives the widget for the page's content.
QWidget* makeContent(QScrollArea* scrollArea, bool expand)
{
    auto* main = new QWidget;
    auto* layout = makeLayout<QVBoxLayout>(Spacing, main);
    scrollArea->setWidget(main);
    if (expand)
        return main;

    auto* top = new QWidget(main);
    makeLayout<QVBoxLayout>(Spacing, top);
    layout->addWidget(top);
    layout->addStretch(1);
    return top;
}

} // namespace

QVariant TabbedDialog::Model::data(const QModelIndex& index, int role) const
{
    if (!contains(index))
        return {};

    const Item item = get(index);
    if (role == Qt::DisplayRole)
        return item.name();
    if (role == Qt::DecorationRole && !item.icon().isNull())
        return item.icon();
    return {};
}

QVariant TabbedDialog::Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole ? QString("") : QVariant();
}

TabbedDialog::TabbedDialog(QWidget* parent)
    : BaseDialog(parent),
      Counter("TabbedDialog"),
      model_(new Model(this)),
      list_(new SimpleListView(this)),
      stack_(new AnimatedStackedWidget(this)),
      buttonLayout_(makeLayout<QHBoxLayout>(Spacing))
{
    Debug::entry();
    auto* pages = makeLayout<QHBoxLayout>(Spacing);
    pages->addWidget(list_);
    pages->addWidget(stack_, 1);

    auto* layout = makeLayout<QVBoxLayout>(ButtonRowGap, this);
    layout->addLayout(pages);
    layout->addLayout(buttonLayout_);
    buttonLayout_->setContentsMargins(QMargins() + Margin);

    list_->setModel(model_);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TabbedDialog::_display);
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &TabbedDialog::close);
}

TabbedDialog::~TabbedDialog()
{
    Debug::entry();
    // The model goes with the other children, when this is no TabbedDialog any more.
    list_->selectionModel()->disconnect(this);
}

QWidget* TabbedDialog::addPage(const QIcon& icon, const QString& title, const QString& description, bool expand)
{
    Debug::entry();
    auto* page = new QWidget;
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameStyle(QFrame::NoFrame);
    new ScrollObject(scrollArea);

    auto* layout = makeLayout<QVBoxLayout>(0, page);
    layout->addLayout(makeHeading(page, icon, description.isEmpty() ? title : description));
    layout->addWidget(scrollArea);

    stack_->addWidget(page);
    _listPage(icon, title, page);
    return makeContent(scrollArea, expand);
}

QWidget* TabbedDialog::addPage(const QString& title, const QString& description, bool expand)
{
    return addPage(QIcon(), title, description, expand);
}

void TabbedDialog::_listPage(const QIcon& icon, const QString& title, QWidget* page)
{
    Item item(title, page);
    item.setIcon(icon);
    model_->add(item);

    if (!list_->currentIndex().isValid()) {
        list_->selectionModel()->setCurrentIndex(model_->index(0, 0),
                                                 QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    }
}

void TabbedDialog::_display(const QModelIndex& index)
{
    Debug::entry();
    if (index.isValid())
        stack_->setCurrentWidget(model_->get(index).widget());
}
