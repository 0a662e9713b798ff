#pragma once

#include <string>

// One picture of the service's graphics bank; `image` is its address.
struct PictureImporterData {
    int id = 0;
    std::string category;
    unsigned int user = 0;
    std::string name;
    std::string image;
};
