#pragma once
// The characters' answers to the client map's scene drawing: the active characters as the scene
// sees them, and the client character's drawing.
void InstallMapDrawAnswers();
