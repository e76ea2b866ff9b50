#pragma once
// The characters' answers to the map manager's event hooks: sends to one character, to everybody and
// to a guild, the warps of an evacuation, the party of a character, and the creation and removal of
// the event gates through the server character.
void InstallMapEventAnswers();
