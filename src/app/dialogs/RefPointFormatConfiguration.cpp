/*
 * Lays out a captioned line editor for each of three format settings and registers it with
 * OptionWidgetList, so that the editors are read from the options, and later written to them, with
 * one call for the whole list.
 */
#include "app/dialogs/RefPointFormatConfiguration.h"

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/options/OptionLineEditor.h"

#include <QLabel>

RefPointFormatConfiguration::RefPointFormatConfiguration(QWidget* parent)
    : QWidget(parent), OptionWidgetList(this), Counter("RefPointFormatConfiguration")
{
    Debug::entry();
    auto* grid = new GridLayout(this);
    grid->setSpacing(5);
    grid->setContentsMargins({});
    grid->setMaxCount(2);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);

    const std::pair<QString, QString> rows[] = {
        {tr("Global positions:"), Setting::GLOBAL_FORMAT},
        {tr("Local positions:"), Setting::LOCAL_FORMAT},
        {tr("Errors:"), Setting::ERROR_FORMAT},
    };
    for (const auto& [caption, setting] : rows) {
        auto* label = new QLabel(caption, this);
        auto* editor = new OptionLineEditor(this, setting);
        label->setBuddy(editor);
        grid->addWidget(label);
        grid->addWidget(editor);
        addOptionWidget(editor);
    }
    // This has to follow the loop, since it reaches only the editors that have been added to the
    // list.
    read(XmlOptions::get());
}
