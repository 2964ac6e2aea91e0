#pragma once

/// Adds the application's own defaults to the global settings. RC_FILE is among them: ".dravinoterc" in the home
/// directory.
void installDefaultOptions();

/// Makes the global settings what a start finds: the library's defaults, the application's over them, and the
/// resource file's values over those.
void loadOptions();
