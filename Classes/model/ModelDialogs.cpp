/*
 * Keeps the program's single set of dialogs, created on first use.
 */
#include "model/ModelDialogs.h"

ModelDialogs& ModelDialogs::installed()
{
    static ModelDialogs dialogs;
    return dialogs;
}
