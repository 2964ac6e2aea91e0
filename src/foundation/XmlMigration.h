#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

/// Moves the content of an old, separate file into the resource file (the setting RC_FILE), once.
class XmlMigration : private Counter
{
public:
    /// @param optionName a setting that may name the old file instead
    /// @param tag the name that the old document element gets in the resource file
    XmlMigration(const File& oldFile, const QString& optionName, const QString& tag);

    /// True when the content was moved and the old file removed. Every other outcome is traced.
    bool run() const;

private:
    bool _findXmlName() const;
    File _chooseOldFile() const;

    File oldFile_;
    QString optionName_;
    QString tag_;
};
