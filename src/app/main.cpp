#include "app/designerapp.h"

int main(int argc, char** argv) {
    return vun::runDesigner(argc, argv);
}
