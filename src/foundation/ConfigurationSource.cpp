/*
 * Hands the parent to QObject; a parent, when given, owns this object.
 */
#include "foundation/ConfigurationSource.h"

ConfigurationSource::ConfigurationSource(QObject* parent) : QObject(parent) {}
