#pragma once

/// Opens the game's page in the store. Its address is the setting `storePage` of Links.json, in which {0} stands for
/// the application's identifier.
void OpenStorePage();
