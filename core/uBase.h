#pragma once

// The genre data of the program: the genre table and its code list, comma lists,
// the settings file, and the import of topics from the game's text files.
#include "CommaList.h"
#include "GameImport.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TopicImport.h"
#include "Version.h"
