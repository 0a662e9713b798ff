#pragma once

#include <string>

// What the screen UI keeps of the current session in memory.
struct SessionData {
    std::string userType;
    std::string selectedGame = "Kartlane";
    std::string selectedClassroom = "2017";
};
