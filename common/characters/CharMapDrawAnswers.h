#pragma once
// The characters' answers to the client map's scene drawing: the active characters as the scene
// sees them, the client character's drawing, and the screen notices the map posts.
void InstallMapDrawAnswers();
