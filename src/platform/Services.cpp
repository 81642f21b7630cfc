#include "platform/Services.h"

#include "platform/HelpEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"

Services RealServices() {
    static QtMessageBoxes boxes;
    static QtHelpEngine help;
    static RandomSource random;
    return {boxes, help, random};
}
