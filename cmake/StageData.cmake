# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P script: lays SRC and then GEN (when given) into a fresh STAGE folder.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${SRC}/ DESTINATION ${STAGE})
if(GEN AND EXISTS ${GEN})
  file(COPY ${GEN}/ DESTINATION ${STAGE})
endif()
