#pragma once
// Teachers and pupils: the teacher list (joining, leaving, browsing), a pupil's ask and the
// teacher's answer (an accept needs the pupil's ask still waiting), the pupil list and a pupil let
// go by his own teacher; and the recommender of an account's character slot.
#include "server/core/ServerHandlers.h"

ServerRequestRows TeacherRequestRows();
