#pragma once
// The logo clip player. No video decoder is part of the program, so playing a clip only notes in
// Config\ErrorLog.log that clips are not supported and returns at once. Nothing calls it yet.

// Plays a video file (a game path); here it logs one line.
void PlayLogoClip(const char* file);
