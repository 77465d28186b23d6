-- Master materials library of the design program (built into rodare.md_ at build time).
-- Numbers in sPAR use the decimal comma. Ids are the text numbers of the program's data items.
-- Each material: its MATERIAIS row, the nine PARAMETROS rows (thickness, modulus model,
-- modulus, Poisson, contact, then k1..k4 or Ei, Ef, A, B), its PROPRIEDADES in TIPO order and
-- the two MODELOS blocks (row 12100 = model type, 11295 = used in the design).

CREATE TABLE MATERIAIS (COD INTEGER NOT NULL UNIQUE, FAMILIA INTEGER NOT NULL, NOME TEXT NOT NULL,
                        NIVEL INTEGER NOT NULL, SISTEMA SMALLINT NOT NULL);
CREATE TABLE PARAMETROS (COD INTEGER NOT NULL, iPAR INTEGER NOT NULL, sPAR TEXT);
CREATE TABLE PROPRIEDADES (COD INTEGER NOT NULL, TIPO INTEGER, iPAR INTEGER NOT NULL, sPAR TEXT);
CREATE TABLE MODELOS (COD INTEGER NOT NULL, MODELO INTEGER NOT NULL, iPAR INTEGER NOT NULL, sPAR TEXT);
CREATE INDEX MATERIAIS_FAMILIA ON MATERIAIS (FAMILIA, SISTEMA);
CREATE INDEX PARAMETROS_COD ON PARAMETROS (COD);
CREATE INDEX PROPRIEDADES_COD ON PROPRIEDADES (COD, TIPO);
CREATE INDEX MODELOS_COD ON MODELOS (COD, MODELO, iPAR);

-- Library version: the FAMILIA 5000 row is not a material; its NIVEL is the version.
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (1, 5000, 'VERSAO', 1100, 0);

-- ================================================================================================
-- 5120 CONCRETO ASFÁLTICO
-- ================================================================================================

-- 10: Projeto — entrada para um material novo, com os valores iniciais de CA - CAP 50/70 - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (10, 5120, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (10, 11296, '10,0000'), (10, 11530, '9984'), (10, 11520, '5500,0000'), (10, 11300, '0,3000'), (10, 11297, '0,0000'), (10, 11521, '0,0000'), (10, 11522, '0,0000'), (10, 11523, '0,0000'), (10, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (10, 1, 11264, 'Concreto asfáltico usinado a quente, capa de rolamento'), (10, 2, 11265, '2,400'), (10, 3, 11274, 'CAP 50/70'), (10, 4, 11275, '55'), (10, 5, 11279, '5,3'), (10, 6, 11278, '4,0'), (10, 7, 11280, '75'), (10, 8, 11271, 'DNIT Faixa C'), (10, 9, 11320, '300'), (10, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (10, 0, 12100, '12000'), (10, 0, 11295, 'SIM'), (10, 0, 12001, '1,000E-13'), (10, 0, 12002, '-4,000'), (10, 0, 12003, '0,000'), (10, 0, 12004, 'Compressão diametral - tensão controlada'), (10, 0, 12005, 'Laboratório de pavimentação'), (10, 1, 12100, '10255'), (10, 1, 11295, 'NÃO');

-- 11: CA - CAP 50/70 - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (11, 5120, 'CA - CAP 50/70 - Faixa C', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (11, 11296, '10,0000'), (11, 11530, '9984'), (11, 11520, '5500,0000'), (11, 11300, '0,3000'), (11, 11297, '0,0000'), (11, 11521, '0,0000'), (11, 11522, '0,0000'), (11, 11523, '0,0000'), (11, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (11, 1, 11264, 'Concreto asfáltico usinado a quente, capa de rolamento'), (11, 2, 11265, '2,400'), (11, 3, 11274, 'CAP 50/70'), (11, 4, 11275, '55'), (11, 5, 11279, '5,3'), (11, 6, 11278, '4,0'), (11, 7, 11280, '75'), (11, 8, 11271, 'DNIT Faixa C'), (11, 9, 11320, '300'), (11, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (11, 0, 12100, '12000'), (11, 0, 11295, 'SIM'), (11, 0, 12001, '1,000E-13'), (11, 0, 12002, '-4,000'), (11, 0, 12003, '0,000'), (11, 0, 12004, 'Compressão diametral - tensão controlada'), (11, 0, 12005, 'Laboratório de pavimentação'), (11, 1, 12100, '10255'), (11, 1, 11295, 'NÃO');

-- 12: CA - CAP 30/45 - Faixa B
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (12, 5120, 'CA - CAP 30/45 - Faixa B', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (12, 11296, '10,0000'), (12, 11530, '9984'), (12, 11520, '8000,0000'), (12, 11300, '0,3000'), (12, 11297, '0,0000'), (12, 11521, '0,0000'), (12, 11522, '0,0000'), (12, 11523, '0,0000'), (12, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (12, 1, 11264, 'Concreto asfáltico de módulo elevado, camada de ligação'), (12, 2, 11265, '2,420'), (12, 3, 11274, 'CAP 30/45'), (12, 4, 11275, '38'), (12, 5, 11279, '4,8'), (12, 6, 11278, '4,5'), (12, 7, 11280, '70'), (12, 8, 11271, 'DNIT Faixa B'), (12, 9, 11320, '500'), (12, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (12, 0, 12100, '12000'), (12, 0, 11295, 'SIM'), (12, 0, 12001, '5,000E-13'), (12, 0, 12002, '-4,000'), (12, 0, 12003, '0,000'), (12, 0, 12004, 'Compressão diametral - tensão controlada'), (12, 0, 12005, 'Laboratório de pavimentação'), (12, 1, 12100, '10255'), (12, 1, 11295, 'NÃO');

-- 13: CA - CAP 50/70 - Faixa B
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (13, 5120, 'CA - CAP 50/70 - Faixa B', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (13, 11296, '10,0000'), (13, 11530, '9984'), (13, 11520, '4500,0000'), (13, 11300, '0,3000'), (13, 11297, '0,0000'), (13, 11521, '0,0000'), (13, 11522, '0,0000'), (13, 11523, '0,0000'), (13, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (13, 1, 11264, 'Concreto asfáltico usinado a quente, camada de ligação (binder)'), (13, 2, 11265, '2,380'), (13, 3, 11274, 'CAP 50/70'), (13, 4, 11275, '60'), (13, 5, 11279, '4,6'), (13, 6, 11278, '5,0'), (13, 7, 11280, '68'), (13, 8, 11271, 'DNIT Faixa B'), (13, 9, 11320, '200'), (13, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (13, 0, 12100, '12000'), (13, 0, 11295, 'SIM'), (13, 0, 12001, '3,000E-13'), (13, 0, 12002, '-3,900'), (13, 0, 12003, '0,000'), (13, 0, 12004, 'Compressão diametral - tensão controlada'), (13, 0, 12005, 'Laboratório de pavimentação'), (13, 1, 12100, '10255'), (13, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5122 CONCRETO ASFÁLTICO MODIFICADO
-- ================================================================================================

-- 20: Projeto — entrada para um material novo, com os valores iniciais de CA modificado por polímero SBS 60/85 - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (20, 5122, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (20, 11296, '10,0000'), (20, 11530, '9984'), (20, 11520, '4000,0000'), (20, 11300, '0,3000'), (20, 11297, '0,0000'), (20, 11521, '0,0000'), (20, 11522, '0,0000'), (20, 11523, '0,0000'), (20, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (20, 1, 11264, 'Concreto asfáltico com asfalto modificado por polímero'), (20, 2, 11265, '2,400'), (20, 3, 11274, 'CAP 60/85-E'), (20, 4, 11275, '50'), (20, 5, 11279, '5,5'), (20, 6, 11278, '4,0'), (20, 7, 11280, '76'), (20, 8, 11271, 'DNIT Faixa C'), (20, 9, 11320, '600'), (20, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (20, 0, 12100, '12000'), (20, 0, 11295, 'SIM'), (20, 0, 12001, '1,000E-12'), (20, 0, 12002, '-4,000'), (20, 0, 12003, '0,000'), (20, 0, 12004, 'Compressão diametral - tensão controlada'), (20, 0, 12005, 'Laboratório de pavimentação'), (20, 1, 12100, '10255'), (20, 1, 11295, 'NÃO');

-- 21: CA modificado por polímero SBS 60/85 - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (21, 5122, 'CA modificado por polímero SBS 60/85 - Faixa C', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (21, 11296, '10,0000'), (21, 11530, '9984'), (21, 11520, '4000,0000'), (21, 11300, '0,3000'), (21, 11297, '0,0000'), (21, 11521, '0,0000'), (21, 11522, '0,0000'), (21, 11523, '0,0000'), (21, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (21, 1, 11264, 'Concreto asfáltico com asfalto modificado por polímero'), (21, 2, 11265, '2,400'), (21, 3, 11274, 'CAP 60/85-E'), (21, 4, 11275, '50'), (21, 5, 11279, '5,5'), (21, 6, 11278, '4,0'), (21, 7, 11280, '76'), (21, 8, 11271, 'DNIT Faixa C'), (21, 9, 11320, '600'), (21, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (21, 0, 12100, '12000'), (21, 0, 11295, 'SIM'), (21, 0, 12001, '1,000E-12'), (21, 0, 12002, '-4,000'), (21, 0, 12003, '0,000'), (21, 0, 12004, 'Compressão diametral - tensão controlada'), (21, 0, 12005, 'Laboratório de pavimentação'), (21, 1, 12100, '10255'), (21, 1, 11295, 'NÃO');

-- 22: CA modificado por polímero SBS 65/90 - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (22, 5122, 'CA modificado por polímero SBS 65/90 - Faixa C', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (22, 11296, '10,0000'), (22, 11530, '9984'), (22, 11520, '4500,0000'), (22, 11300, '0,3000'), (22, 11297, '0,0000'), (22, 11521, '0,0000'), (22, 11522, '0,0000'), (22, 11523, '0,0000'), (22, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (22, 1, 11264, 'Concreto asfáltico com asfalto modificado por polímero'), (22, 2, 11265, '2,410'), (22, 3, 11274, 'CAP 65/90-E'), (22, 4, 11275, '45'), (22, 5, 11279, '5,4'), (22, 6, 11278, '4,0'), (22, 7, 11280, '75'), (22, 8, 11271, 'DNIT Faixa C'), (22, 9, 11320, '800'), (22, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (22, 0, 12100, '12000'), (22, 0, 11295, 'SIM'), (22, 0, 12001, '8,000E-13'), (22, 0, 12002, '-4,000'), (22, 0, 12003, '0,000'), (22, 0, 12004, 'Compressão diametral - tensão controlada'), (22, 0, 12005, 'Laboratório de pavimentação'), (22, 1, 12100, '10255'), (22, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5124 CONCRETO ASFÁLTICO BORRACHA
-- ================================================================================================

-- 25: Projeto — entrada para um material novo, com os valores iniciais de CA asfalto borracha - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (25, 5124, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (25, 11296, '10,0000'), (25, 11530, '9984'), (25, 11520, '3500,0000'), (25, 11300, '0,3000'), (25, 11297, '0,0000'), (25, 11521, '0,0000'), (25, 11522, '0,0000'), (25, 11523, '0,0000'), (25, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (25, 1, 11264, 'Concreto asfáltico com asfalto modificado por borracha moída de pneus'), (25, 2, 11265, '2,380'), (25, 3, 11274, 'AB-8'), (25, 4, 11275, '45'), (25, 5, 11279, '6,0'), (25, 6, 11278, '4,0'), (25, 7, 11280, '77'), (25, 8, 11271, 'DNIT Faixa C'), (25, 9, 11320, '400'), (25, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (25, 0, 12100, '12000'), (25, 0, 11295, 'SIM'), (25, 0, 12001, '1,000E-13'), (25, 0, 12002, '-4,200'), (25, 0, 12003, '0,000'), (25, 0, 12004, 'Compressão diametral - tensão controlada'), (25, 0, 12005, 'Laboratório de pavimentação'), (25, 1, 12100, '10255'), (25, 1, 11295, 'NÃO');

-- 26: CA asfalto borracha - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (26, 5124, 'CA asfalto borracha - Faixa C', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (26, 11296, '10,0000'), (26, 11530, '9984'), (26, 11520, '3500,0000'), (26, 11300, '0,3000'), (26, 11297, '0,0000'), (26, 11521, '0,0000'), (26, 11522, '0,0000'), (26, 11523, '0,0000'), (26, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (26, 1, 11264, 'Concreto asfáltico com asfalto modificado por borracha moída de pneus'), (26, 2, 11265, '2,380'), (26, 3, 11274, 'AB-8'), (26, 4, 11275, '45'), (26, 5, 11279, '6,0'), (26, 6, 11278, '4,0'), (26, 7, 11280, '77'), (26, 8, 11271, 'DNIT Faixa C'), (26, 9, 11320, '400'), (26, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (26, 0, 12100, '12000'), (26, 0, 11295, 'SIM'), (26, 0, 12001, '1,000E-13'), (26, 0, 12002, '-4,200'), (26, 0, 12003, '0,000'), (26, 0, 12004, 'Compressão diametral - tensão controlada'), (26, 0, 12005, 'Laboratório de pavimentação'), (26, 1, 12100, '10255'), (26, 1, 11295, 'NÃO');

-- 27: CA asfalto borracha - descontínuo (gap graded)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (27, 5124, 'CA asfalto borracha - descontínuo (gap graded)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (27, 11296, '10,0000'), (27, 11530, '9984'), (27, 11520, '3000,0000'), (27, 11300, '0,3000'), (27, 11297, '0,0000'), (27, 11521, '0,0000'), (27, 11522, '0,0000'), (27, 11523, '0,0000'), (27, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (27, 1, 11264, 'Mistura descontínua com asfalto borracha'), (27, 2, 11265, '2,350'), (27, 3, 11274, 'AB-22'), (27, 4, 11275, '40'), (27, 5, 11279, '6,8'), (27, 6, 11278, '5,0'), (27, 7, 11280, '73'), (27, 8, 11271, 'Caltrans gap graded'), (27, 9, 11320, '350'), (27, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (27, 0, 12100, '12000'), (27, 0, 11295, 'SIM'), (27, 0, 12001, '5,000E-14'), (27, 0, 12002, '-4,300'), (27, 0, 12003, '0,000'), (27, 0, 12004, 'Compressão diametral - tensão controlada'), (27, 0, 12005, 'Laboratório de pavimentação'), (27, 1, 12100, '10255'), (27, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5126 SMA - STONE MATRIX ASPHALT
-- ================================================================================================

-- 30: Projeto — entrada para um material novo, com os valores iniciais de SMA 0/11 - asfalto modificado por polímero
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (30, 5126, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (30, 11296, '4,0000'), (30, 11530, '9984'), (30, 11520, '4500,0000'), (30, 11300, '0,3000'), (30, 11297, '0,0000'), (30, 11521, '0,0000'), (30, 11522, '0,0000'), (30, 11523, '0,0000'), (30, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (30, 1, 11264, 'Stone matrix asphalt, capa de rolamento'), (30, 2, 11265, '2,450'), (30, 3, 11274, 'CAP 60/85-E'), (30, 4, 11275, '50'), (30, 5, 11279, '6,3'), (30, 6, 11278, '4,0'), (30, 7, 11280, '78'), (30, 8, 11271, 'SMA 0/11'), (30, 9, 11320, '700'), (30, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (30, 0, 12100, '12000'), (30, 0, 11295, 'SIM'), (30, 0, 12001, '5,000E-13'), (30, 0, 12002, '-4,000'), (30, 0, 12003, '0,000'), (30, 0, 12004, 'Compressão diametral - tensão controlada'), (30, 0, 12005, 'Laboratório de pavimentação'), (30, 1, 12100, '10255'), (30, 1, 11295, 'NÃO');

-- 31: SMA 0/11 - asfalto modificado por polímero
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (31, 5126, 'SMA 0/11 - asfalto modificado por polímero', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (31, 11296, '4,0000'), (31, 11530, '9984'), (31, 11520, '4500,0000'), (31, 11300, '0,3000'), (31, 11297, '0,0000'), (31, 11521, '0,0000'), (31, 11522, '0,0000'), (31, 11523, '0,0000'), (31, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (31, 1, 11264, 'Stone matrix asphalt, capa de rolamento'), (31, 2, 11265, '2,450'), (31, 3, 11274, 'CAP 60/85-E'), (31, 4, 11275, '50'), (31, 5, 11279, '6,3'), (31, 6, 11278, '4,0'), (31, 7, 11280, '78'), (31, 8, 11271, 'SMA 0/11'), (31, 9, 11320, '700'), (31, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (31, 0, 12100, '12000'), (31, 0, 11295, 'SIM'), (31, 0, 12001, '5,000E-13'), (31, 0, 12002, '-4,000'), (31, 0, 12003, '0,000'), (31, 0, 12004, 'Compressão diametral - tensão controlada'), (31, 0, 12005, 'Laboratório de pavimentação'), (31, 1, 12100, '10255'), (31, 1, 11295, 'NÃO');

-- 32: SMA 0/8 - asfalto modificado por polímero
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (32, 5126, 'SMA 0/8 - asfalto modificado por polímero', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (32, 11296, '4,0000'), (32, 11530, '9984'), (32, 11520, '4000,0000'), (32, 11300, '0,3000'), (32, 11297, '0,0000'), (32, 11521, '0,0000'), (32, 11522, '0,0000'), (32, 11523, '0,0000'), (32, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (32, 1, 11264, 'Stone matrix asphalt, capa delgada'), (32, 2, 11265, '2,440'), (32, 3, 11274, 'CAP 60/85-E'), (32, 4, 11275, '50'), (32, 5, 11279, '6,8'), (32, 6, 11278, '4,0'), (32, 7, 11280, '80'), (32, 8, 11271, 'SMA 0/8'), (32, 9, 11320, '600'), (32, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (32, 0, 12100, '12000'), (32, 0, 11295, 'SIM'), (32, 0, 12001, '4,000E-13'), (32, 0, 12002, '-4,000'), (32, 0, 12003, '0,000'), (32, 0, 12004, 'Compressão diametral - tensão controlada'), (32, 0, 12005, 'Laboratório de pavimentação'), (32, 1, 12100, '10255'), (32, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5128 CPA - CAMADA POROSA DE ATRITO
-- ================================================================================================

-- 35: Projeto — entrada para um material novo, com os valores iniciais de CPA - asfalto modificado por polímero
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (35, 5128, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (35, 11296, '3,0000'), (35, 11530, '9984'), (35, 11520, '3000,0000'), (35, 11300, '0,3000'), (35, 11297, '0,0000'), (35, 11521, '0,0000'), (35, 11522, '0,0000'), (35, 11523, '0,0000'), (35, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (35, 1, 11264, 'Camada porosa de atrito'), (35, 2, 11265, '2,050'), (35, 3, 11274, 'CAP 60/85-E'), (35, 4, 11275, '50'), (35, 5, 11279, '4,5'), (35, 6, 11278, '20,0'), (35, 7, 11280, '35'), (35, 8, 11271, 'DNER-ES 386/99'), (35, 9, 11320, '100'), (35, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (35, 0, 12100, '12000'), (35, 0, 11295, 'SIM'), (35, 0, 12001, '1,000E-13'), (35, 0, 12002, '-4,000'), (35, 0, 12003, '0,000'), (35, 0, 12004, 'Compressão diametral - tensão controlada'), (35, 0, 12005, 'Laboratório de pavimentação'), (35, 1, 12100, '10255'), (35, 1, 11295, 'NÃO');

-- 36: CPA - asfalto modificado por polímero
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (36, 5128, 'CPA - asfalto modificado por polímero', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (36, 11296, '3,0000'), (36, 11530, '9984'), (36, 11520, '3000,0000'), (36, 11300, '0,3000'), (36, 11297, '0,0000'), (36, 11521, '0,0000'), (36, 11522, '0,0000'), (36, 11523, '0,0000'), (36, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (36, 1, 11264, 'Camada porosa de atrito'), (36, 2, 11265, '2,050'), (36, 3, 11274, 'CAP 60/85-E'), (36, 4, 11275, '50'), (36, 5, 11279, '4,5'), (36, 6, 11278, '20,0'), (36, 7, 11280, '35'), (36, 8, 11271, 'DNER-ES 386/99'), (36, 9, 11320, '100'), (36, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (36, 0, 12100, '12000'), (36, 0, 11295, 'SIM'), (36, 0, 12001, '1,000E-13'), (36, 0, 12002, '-4,000'), (36, 0, 12003, '0,000'), (36, 0, 12004, 'Compressão diametral - tensão controlada'), (36, 0, 12005, 'Laboratório de pavimentação'), (36, 1, 12100, '10255'), (36, 1, 11295, 'NÃO');

-- 37: CPA - asfalto borracha
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (37, 5128, 'CPA - asfalto borracha', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (37, 11296, '3,0000'), (37, 11530, '9984'), (37, 11520, '2800,0000'), (37, 11300, '0,3000'), (37, 11297, '0,0000'), (37, 11521, '0,0000'), (37, 11522, '0,0000'), (37, 11523, '0,0000'), (37, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (37, 1, 11264, 'Camada porosa de atrito com asfalto borracha'), (37, 2, 11265, '2,030'), (37, 3, 11274, 'AB-8'), (37, 4, 11275, '45'), (37, 5, 11279, '5,0'), (37, 6, 11278, '21,0'), (37, 7, 11280, '34'), (37, 8, 11271, 'DNER-ES 386/99'), (37, 9, 11320, '100'), (37, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (37, 0, 12100, '12000'), (37, 0, 11295, 'SIM'), (37, 0, 12001, '1,200E-13'), (37, 0, 12002, '-4,000'), (37, 0, 12003, '0,000'), (37, 0, 12004, 'Compressão diametral - tensão controlada'), (37, 0, 12005, 'Laboratório de pavimentação'), (37, 1, 12100, '10255'), (37, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5134 TRATAMENTO SUPERFICIAL
-- ================================================================================================

-- 40: Projeto — entrada para um material novo, com os valores iniciais de Tratamento superficial duplo (TSD)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (40, 5134, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (40, 11296, '2,0000'), (40, 11530, '9984'), (40, 11520, '1000,0000'), (40, 11300, '0,3500'), (40, 11297, '0,0000'), (40, 11521, '0,0000'), (40, 11522, '0,0000'), (40, 11523, '0,0000'), (40, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (40, 1, 11264, 'Tratamento superficial duplo com emulsão'), (40, 2, 11265, '2,200'), (40, 3, 11274, 'Emulsão RR-2C'), (40, 4, 11293, 'DNIT 147/2012-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (40, 0, 12100, '10255'), (40, 0, 11295, 'NÃO'), (40, 1, 12100, '10255'), (40, 1, 11295, 'NÃO');

-- 41: Tratamento superficial duplo (TSD)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (41, 5134, 'Tratamento superficial duplo (TSD)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (41, 11296, '2,0000'), (41, 11530, '9984'), (41, 11520, '1000,0000'), (41, 11300, '0,3500'), (41, 11297, '0,0000'), (41, 11521, '0,0000'), (41, 11522, '0,0000'), (41, 11523, '0,0000'), (41, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (41, 1, 11264, 'Tratamento superficial duplo com emulsão'), (41, 2, 11265, '2,200'), (41, 3, 11274, 'Emulsão RR-2C'), (41, 4, 11293, 'DNIT 147/2012-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (41, 0, 12100, '10255'), (41, 0, 11295, 'NÃO'), (41, 1, 12100, '10255'), (41, 1, 11295, 'NÃO');

-- 42: Tratamento superficial triplo (TST)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (42, 5134, 'Tratamento superficial triplo (TST)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (42, 11296, '2,5000'), (42, 11530, '9984'), (42, 11520, '1000,0000'), (42, 11300, '0,3500'), (42, 11297, '0,0000'), (42, 11521, '0,0000'), (42, 11522, '0,0000'), (42, 11523, '0,0000'), (42, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (42, 1, 11264, 'Tratamento superficial triplo com emulsão'), (42, 2, 11265, '2,200'), (42, 3, 11274, 'Emulsão RR-2C'), (42, 4, 11293, 'DNIT 148/2012-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (42, 0, 12100, '10255'), (42, 0, 11295, 'NÃO'), (42, 1, 12100, '10255'), (42, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5135 OUTROS MATERIAIS ASFÁLTICOS
-- ================================================================================================

-- 45: Projeto — entrada para um material novo, com os valores iniciais de Pré-misturado a frio (PMF)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (45, 5135, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (45, 11296, '5,0000'), (45, 11530, '9984'), (45, 11520, '2500,0000'), (45, 11300, '0,3000'), (45, 11297, '0,0000'), (45, 11521, '0,0000'), (45, 11522, '0,0000'), (45, 11523, '0,0000'), (45, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (45, 1, 11264, 'Pré-misturado a frio com emulsão'), (45, 2, 11265, '2,250'), (45, 3, 11274, 'Emulsão RL-1C'), (45, 4, 11275, '—'), (45, 5, 11279, '5,0'), (45, 6, 11278, '12,0'), (45, 7, 11280, '45'), (45, 8, 11271, 'DNIT 153/2010-ES'), (45, 9, 11320, '50'), (45, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (45, 0, 12100, '12000'), (45, 0, 11295, 'SIM'), (45, 0, 12001, '1,000E-12'), (45, 0, 12002, '-3,800'), (45, 0, 12003, '0,000'), (45, 0, 12004, 'Compressão diametral - tensão controlada'), (45, 0, 12005, 'Laboratório de pavimentação'), (45, 1, 12100, '10255'), (45, 1, 11295, 'NÃO');

-- 46: Pré-misturado a frio (PMF)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (46, 5135, 'Pré-misturado a frio (PMF)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (46, 11296, '5,0000'), (46, 11530, '9984'), (46, 11520, '2500,0000'), (46, 11300, '0,3000'), (46, 11297, '0,0000'), (46, 11521, '0,0000'), (46, 11522, '0,0000'), (46, 11523, '0,0000'), (46, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (46, 1, 11264, 'Pré-misturado a frio com emulsão'), (46, 2, 11265, '2,250'), (46, 3, 11274, 'Emulsão RL-1C'), (46, 4, 11275, '—'), (46, 5, 11279, '5,0'), (46, 6, 11278, '12,0'), (46, 7, 11280, '45'), (46, 8, 11271, 'DNIT 153/2010-ES'), (46, 9, 11320, '50'), (46, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (46, 0, 12100, '12000'), (46, 0, 11295, 'SIM'), (46, 0, 12001, '1,000E-12'), (46, 0, 12002, '-3,800'), (46, 0, 12003, '0,000'), (46, 0, 12004, 'Compressão diametral - tensão controlada'), (46, 0, 12005, 'Laboratório de pavimentação'), (46, 1, 12100, '10255'), (46, 1, 11295, 'NÃO');

-- 47: Areia-asfalto usinada a quente (AAUQ)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (47, 5135, 'Areia-asfalto usinada a quente (AAUQ)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (47, 11296, '5,0000'), (47, 11530, '9984'), (47, 11520, '3500,0000'), (47, 11300, '0,3000'), (47, 11297, '0,0000'), (47, 11521, '0,0000'), (47, 11522, '0,0000'), (47, 11523, '0,0000'), (47, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (47, 1, 11264, 'Areia-asfalto usinada a quente'), (47, 2, 11265, '2,250'), (47, 3, 11274, 'CAP 50/70'), (47, 4, 11275, '55'), (47, 5, 11279, '7,5'), (47, 6, 11278, '6,0'), (47, 7, 11280, '72'), (47, 8, 11271, 'DNER-ES 309/97'), (47, 9, 11320, '80'), (47, 10, 11293, 'DNIT 031/2006-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (47, 0, 12100, '12000'), (47, 0, 11295, 'SIM'), (47, 0, 12001, '2,000E-13'), (47, 0, 12002, '-4,000'), (47, 0, 12003, '0,000'), (47, 0, 12004, 'Compressão diametral - tensão controlada'), (47, 0, 12005, 'Laboratório de pavimentação'), (47, 1, 12100, '10255'), (47, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5137 SOLO MELHORADO COM CIMENTO
-- ================================================================================================

-- 50: Projeto — entrada para um material novo, com os valores iniciais de Solo melhorado com cimento (3%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (50, 5137, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (50, 11296, '20,0000'), (50, 11530, '9993'), (50, 11520, '6000,0000'), (50, 11300, '0,2500'), (50, 11297, '0,0000'), (50, 11525, '6000,0000'), (50, 11526, '400,0000'), (50, 11527, '-4,0000'), (50, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (50, 1, 11264, 'Solo laterítico melhorado com 3% de cimento'), (50, 2, 11265, '1,950'), (50, 3, 11292, 'Cimento Portland'), (50, 4, 11272, '3,0'), (50, 5, 11273, '1,5'), (50, 6, 11294, '0,30'), (50, 7, 11269, '100'), (50, 8, 11293, 'DNIT 140/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (50, 0, 12100, '10253'), (50, 0, 11295, 'SIM'), (50, 0, 11553, '10,500'), (50, 0, 11554, '-11,000'), (50, 1, 12100, '10255'), (50, 1, 11295, 'NÃO');

-- 51: Solo melhorado com cimento (3%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (51, 5137, 'Solo melhorado com cimento (3%)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (51, 11296, '20,0000'), (51, 11530, '9993'), (51, 11520, '6000,0000'), (51, 11300, '0,2500'), (51, 11297, '0,0000'), (51, 11525, '6000,0000'), (51, 11526, '400,0000'), (51, 11527, '-4,0000'), (51, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (51, 1, 11264, 'Solo laterítico melhorado com 3% de cimento'), (51, 2, 11265, '1,950'), (51, 3, 11292, 'Cimento Portland'), (51, 4, 11272, '3,0'), (51, 5, 11273, '1,5'), (51, 6, 11294, '0,30'), (51, 7, 11269, '100'), (51, 8, 11293, 'DNIT 140/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (51, 0, 12100, '10253'), (51, 0, 11295, 'SIM'), (51, 0, 11553, '10,500'), (51, 0, 11554, '-11,000'), (51, 1, 12100, '10255'), (51, 1, 11295, 'NÃO');

-- 52: Solo-brita melhorado com cimento (2%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (52, 5137, 'Solo-brita melhorado com cimento (2%)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (52, 11296, '20,0000'), (52, 11530, '9993'), (52, 11520, '7000,0000'), (52, 11300, '0,2500'), (52, 11297, '0,0000'), (52, 11525, '7000,0000'), (52, 11526, '500,0000'), (52, 11527, '-4,0000'), (52, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (52, 1, 11264, 'Mistura solo-brita melhorada com 2% de cimento'), (52, 2, 11265, '2,050'), (52, 3, 11292, 'Cimento Portland'), (52, 4, 11272, '2,0'), (52, 5, 11273, '1,8'), (52, 6, 11294, '0,35'), (52, 7, 11269, '100'), (52, 8, 11293, 'DNIT 140/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (52, 0, 12100, '10253'), (52, 0, 11295, 'SIM'), (52, 0, 11553, '10,500'), (52, 0, 11554, '-10,500'), (52, 1, 12100, '10255'), (52, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5138 SOLO CIMENTO
-- ================================================================================================

-- 55: Projeto — entrada para um material novo, com os valores iniciais de Solo-cimento (7% de cimento)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (55, 5138, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (55, 11296, '20,0000'), (55, 11530, '9993'), (55, 11520, '10000,0000'), (55, 11300, '0,2000'), (55, 11297, '0,0000'), (55, 11525, '10000,0000'), (55, 11526, '800,0000'), (55, 11527, '-4,0000'), (55, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (55, 1, 11264, 'Solo arenoso estabilizado com 7% de cimento'), (55, 2, 11265, '1,950'), (55, 3, 11292, 'Cimento Portland'), (55, 4, 11272, '7,0'), (55, 5, 11273, '3,0'), (55, 6, 11294, '0,60'), (55, 7, 11269, '100'), (55, 8, 11293, 'DNIT 143/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (55, 0, 12100, '10253'), (55, 0, 11295, 'SIM'), (55, 0, 11553, '11,000'), (55, 0, 11554, '-11,000'), (55, 1, 12100, '10255'), (55, 1, 11295, 'NÃO');

-- 56: Solo-cimento (7% de cimento)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (56, 5138, 'Solo-cimento (7% de cimento)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (56, 11296, '20,0000'), (56, 11530, '9993'), (56, 11520, '10000,0000'), (56, 11300, '0,2000'), (56, 11297, '0,0000'), (56, 11525, '10000,0000'), (56, 11526, '800,0000'), (56, 11527, '-4,0000'), (56, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (56, 1, 11264, 'Solo arenoso estabilizado com 7% de cimento'), (56, 2, 11265, '1,950'), (56, 3, 11292, 'Cimento Portland'), (56, 4, 11272, '7,0'), (56, 5, 11273, '3,0'), (56, 6, 11294, '0,60'), (56, 7, 11269, '100'), (56, 8, 11293, 'DNIT 143/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (56, 0, 12100, '10253'), (56, 0, 11295, 'SIM'), (56, 0, 11553, '11,000'), (56, 0, 11554, '-11,000'), (56, 1, 12100, '10255'), (56, 1, 11295, 'NÃO');

-- 57: Solo-cimento arenoso (6% de cimento)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (57, 5138, 'Solo-cimento arenoso (6% de cimento)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (57, 11296, '20,0000'), (57, 11530, '9993'), (57, 11520, '8000,0000'), (57, 11300, '0,2000'), (57, 11297, '0,0000'), (57, 11525, '8000,0000'), (57, 11526, '600,0000'), (57, 11527, '-4,0000'), (57, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (57, 1, 11264, 'Solo arenoso fino estabilizado com 6% de cimento'), (57, 2, 11265, '1,900'), (57, 3, 11292, 'Cimento Portland'), (57, 4, 11272, '6,0'), (57, 5, 11273, '2,5'), (57, 6, 11294, '0,50'), (57, 7, 11269, '100'), (57, 8, 11293, 'DNIT 143/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (57, 0, 12100, '10253'), (57, 0, 11295, 'SIM'), (57, 0, 11553, '10,800'), (57, 0, 11554, '-11,500'), (57, 1, 12100, '10255'), (57, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5140 BRITA GRADUADA TRATADA COM CIMENTO (BGTC)
-- ================================================================================================

-- 60: Projeto — entrada para um material novo, com os valores iniciais de BGTC - 4% de cimento
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (60, 5140, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (60, 11296, '20,0000'), (60, 11530, '9993'), (60, 11520, '15000,0000'), (60, 11300, '0,2000'), (60, 11297, '0,0000'), (60, 11525, '15000,0000'), (60, 11526, '1000,0000'), (60, 11527, '-4,0000'), (60, 11528, '10,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (60, 1, 11264, 'Brita graduada tratada com 4% de cimento'), (60, 2, 11265, '2,300'), (60, 3, 11292, 'Cimento Portland'), (60, 4, 11272, '4,0'), (60, 5, 11273, '5,0'), (60, 6, 11294, '1,20'), (60, 7, 11269, '100'), (60, 8, 11293, 'DNIT 142/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (60, 0, 12100, '10252'), (60, 0, 11295, 'SIM'), (60, 0, 11553, '14,000'), (60, 0, 11554, '-10,000'), (60, 1, 12100, '10255'), (60, 1, 11295, 'NÃO');

-- 61: BGTC - 4% de cimento
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (61, 5140, 'BGTC - 4% de cimento', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (61, 11296, '20,0000'), (61, 11530, '9993'), (61, 11520, '15000,0000'), (61, 11300, '0,2000'), (61, 11297, '0,0000'), (61, 11525, '15000,0000'), (61, 11526, '1000,0000'), (61, 11527, '-4,0000'), (61, 11528, '10,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (61, 1, 11264, 'Brita graduada tratada com 4% de cimento'), (61, 2, 11265, '2,300'), (61, 3, 11292, 'Cimento Portland'), (61, 4, 11272, '4,0'), (61, 5, 11273, '5,0'), (61, 6, 11294, '1,20'), (61, 7, 11269, '100'), (61, 8, 11293, 'DNIT 142/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (61, 0, 12100, '10252'), (61, 0, 11295, 'SIM'), (61, 0, 11553, '14,000'), (61, 0, 11554, '-10,000'), (61, 1, 12100, '10255'), (61, 1, 11295, 'NÃO');

-- 62: BGTC - 3% de cimento
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (62, 5140, 'BGTC - 3% de cimento', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (62, 11296, '20,0000'), (62, 11530, '9993'), (62, 11520, '12000,0000'), (62, 11300, '0,2000'), (62, 11297, '0,0000'), (62, 11525, '12000,0000'), (62, 11526, '800,0000'), (62, 11527, '-4,0000'), (62, 11528, '12,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (62, 1, 11264, 'Brita graduada tratada com 3% de cimento'), (62, 2, 11265, '2,280'), (62, 3, 11292, 'Cimento Portland'), (62, 4, 11272, '3,0'), (62, 5, 11273, '3,5'), (62, 6, 11294, '0,60'), (62, 7, 11269, '100'), (62, 8, 11293, 'DNIT 142/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (62, 0, 12100, '10252'), (62, 0, 11295, 'SIM'), (62, 0, 11553, '13,000'), (62, 0, 11554, '-13,000'), (62, 1, 12100, '10255'), (62, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5142 CONCRETO COMPACTADO A ROLO (CCR)
-- ================================================================================================

-- 65: Projeto — entrada para um material novo, com os valores iniciais de CCR - consumo de cimento 120 kg/m³
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (65, 5142, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (65, 11296, '20,0000'), (65, 11530, '9993'), (65, 11520, '20000,0000'), (65, 11300, '0,2000'), (65, 11297, '0,0000'), (65, 11525, '20000,0000'), (65, 11526, '1500,0000'), (65, 11527, '-4,0000'), (65, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (65, 1, 11264, 'Concreto compactado a rolo para sub-base'), (65, 2, 11265, '2,350'), (65, 3, 11292, 'Cimento Portland'), (65, 4, 11272, '5,0'), (65, 5, 11273, '10,0'), (65, 6, 11294, '1,20'), (65, 7, 11269, '100'), (65, 8, 11293, 'DNIT 056/2013-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (65, 0, 12100, '10251'), (65, 0, 11295, 'SIM'), (65, 0, 11553, '15,000'), (65, 0, 11554, '-14,000'), (65, 1, 12100, '10255'), (65, 1, 11295, 'NÃO');

-- 66: CCR - consumo de cimento 120 kg/m³
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (66, 5142, 'CCR - consumo de cimento 120 kg/m³', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (66, 11296, '20,0000'), (66, 11530, '9993'), (66, 11520, '20000,0000'), (66, 11300, '0,2000'), (66, 11297, '0,0000'), (66, 11525, '20000,0000'), (66, 11526, '1500,0000'), (66, 11527, '-4,0000'), (66, 11528, '8,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (66, 1, 11264, 'Concreto compactado a rolo para sub-base'), (66, 2, 11265, '2,350'), (66, 3, 11292, 'Cimento Portland'), (66, 4, 11272, '5,0'), (66, 5, 11273, '10,0'), (66, 6, 11294, '1,20'), (66, 7, 11269, '100'), (66, 8, 11293, 'DNIT 056/2013-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (66, 0, 12100, '10251'), (66, 0, 11295, 'SIM'), (66, 0, 11553, '15,000'), (66, 0, 11554, '-14,000'), (66, 1, 12100, '10255'), (66, 1, 11295, 'NÃO');

-- 67: CCR - consumo de cimento 100 kg/m³
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (67, 5142, 'CCR - consumo de cimento 100 kg/m³', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (67, 11296, '20,0000'), (67, 11530, '9993'), (67, 11520, '18000,0000'), (67, 11300, '0,2000'), (67, 11297, '0,0000'), (67, 11525, '18000,0000'), (67, 11526, '1200,0000'), (67, 11527, '-4,0000'), (67, 11528, '10,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (67, 1, 11264, 'Concreto compactado a rolo para sub-base'), (67, 2, 11265, '2,330'), (67, 3, 11292, 'Cimento Portland'), (67, 4, 11272, '4,2'), (67, 5, 11273, '8,0'), (67, 6, 11294, '1,00'), (67, 7, 11269, '100'), (67, 8, 11293, 'DNIT 056/2013-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (67, 0, 12100, '10251'), (67, 0, 11295, 'SIM'), (67, 0, 11553, '14,500'), (67, 0, 11554, '-15,000'), (67, 1, 12100, '10255'), (67, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5152 MATERIAL GRANULAR
-- ================================================================================================

-- 90: Projeto — entrada para um material novo, com os valores iniciais de Brita Graduada Simples (BGS) - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (90, 5152, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (90, 11296, '20,0000'), (90, 11530, '9984'), (90, 11520, '300,0000'), (90, 11300, '0,3500'), (90, 11297, '0,0000'), (90, 11521, '1200,0000'), (90, 11522, '0,4500'), (90, 11523, '-0,0500'), (90, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (90, 1, 11264, 'Brita graduada simples, base'), (90, 2, 11265, '2,250'), (90, 3, 11267, '100'), (90, 4, 11266, '5,5'), (90, 5, 11268, 'Modificada'), (90, 6, 11271, 'DNIT Faixa C'), (90, 7, 11291, '30'), (90, 8, 11284, '7'), (90, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (90, 0, 12100, '10255'), (90, 0, 11295, 'NÃO'), (90, 1, 12100, '10243'), (90, 1, 11295, 'SIM'), (90, 1, 11553, '0,100'), (90, 1, 11554, '0,300'), (90, 1, 11555, '1,200'), (90, 1, 11556, '0,050');

-- 95: Brita Graduada Simples (BGS) - Faixa C
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (95, 5152, 'Brita Graduada Simples (BGS) - Faixa C', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (95, 11296, '20,0000'), (95, 11530, '9984'), (95, 11520, '300,0000'), (95, 11300, '0,3500'), (95, 11297, '0,0000'), (95, 11521, '1200,0000'), (95, 11522, '0,4500'), (95, 11523, '-0,0500'), (95, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (95, 1, 11264, 'Brita graduada simples, base'), (95, 2, 11265, '2,250'), (95, 3, 11267, '100'), (95, 4, 11266, '5,5'), (95, 5, 11268, 'Modificada'), (95, 6, 11271, 'DNIT Faixa C'), (95, 7, 11291, '30'), (95, 8, 11284, '7'), (95, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (95, 0, 12100, '10255'), (95, 0, 11295, 'NÃO'), (95, 1, 12100, '10243'), (95, 1, 11295, 'SIM'), (95, 1, 11553, '0,100'), (95, 1, 11554, '0,300'), (95, 1, 11555, '1,200'), (95, 1, 11556, '0,050');

-- 96: Brita Graduada Simples (BGS) - modelo não linear
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (96, 5152, 'Brita Graduada Simples (BGS) - modelo não linear', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (96, 11296, '20,0000'), (96, 11530, '9990'), (96, 11520, '350,0000'), (96, 11300, '0,3500'), (96, 11297, '0,0000'), (96, 11521, '1500,0000'), (96, 11522, '0,5000'), (96, 11523, '-0,1000'), (96, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (96, 1, 11264, 'Brita graduada simples, base'), (96, 2, 11265, '2,260'), (96, 3, 11267, '110'), (96, 4, 11266, '5,2'), (96, 5, 11268, 'Modificada'), (96, 6, 11271, 'DNIT Faixa B'), (96, 7, 11291, '28'), (96, 8, 11284, '6'), (96, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (96, 0, 12100, '10255'), (96, 0, 11295, 'NÃO'), (96, 1, 12100, '10243'), (96, 1, 11295, 'SIM'), (96, 1, 11553, '0,080'), (96, 1, 11554, '0,250'), (96, 1, 11555, '1,100'), (96, 1, 11556, '0,045');

-- 91: Macadame seco
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (91, 5152, 'Macadame seco', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (91, 11296, '20,0000'), (91, 11530, '9984'), (91, 11520, '250,0000'), (91, 11300, '0,3500'), (91, 11297, '0,0000'), (91, 11521, '1000,0000'), (91, 11522, '0,4000'), (91, 11523, '-0,0500'), (91, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (91, 1, 11264, 'Macadame seco com material de enchimento'), (91, 2, 11265, '2,150'), (91, 3, 11267, '80'), (91, 4, 11266, '—'), (91, 5, 11268, 'Modificada'), (91, 6, 11271, 'DNIT 052/2004'), (91, 7, 11291, '35'), (91, 8, 11284, '5'), (91, 9, 11293, 'DNIT 052/2004-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (91, 0, 12100, '10255'), (91, 0, 11295, 'NÃO'), (91, 1, 12100, '10243'), (91, 1, 11295, 'SIM'), (91, 1, 11553, '0,120'), (91, 1, 11554, '0,300'), (91, 1, 11555, '1,200'), (91, 1, 11556, '0,055');

-- ================================================================================================
-- 5154 BRITA GRADUADA SIMPLES (BGS)
-- ================================================================================================

-- 97: Projeto — entrada para um material novo, com os valores iniciais de BGS - Faixa A
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (97, 5154, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (97, 11296, '20,0000'), (97, 11530, '9984'), (97, 11520, '350,0000'), (97, 11300, '0,3500'), (97, 11297, '0,0000'), (97, 11521, '1400,0000'), (97, 11522, '0,5000'), (97, 11523, '-0,1000'), (97, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (97, 1, 11264, 'Brita graduada simples, Faixa A'), (97, 2, 11265, '2,270'), (97, 3, 11267, '110'), (97, 4, 11266, '5,0'), (97, 5, 11268, 'Modificada'), (97, 6, 11271, 'DNIT Faixa A'), (97, 7, 11291, '28'), (97, 8, 11284, '6'), (97, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (97, 0, 12100, '10255'), (97, 0, 11295, 'NÃO'), (97, 1, 12100, '10243'), (97, 1, 11295, 'SIM'), (97, 1, 11553, '0,090'), (97, 1, 11554, '0,300'), (97, 1, 11555, '1,150'), (97, 1, 11556, '0,050');

-- 98: BGS - Faixa A
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (98, 5154, 'BGS - Faixa A', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (98, 11296, '20,0000'), (98, 11530, '9984'), (98, 11520, '350,0000'), (98, 11300, '0,3500'), (98, 11297, '0,0000'), (98, 11521, '1400,0000'), (98, 11522, '0,5000'), (98, 11523, '-0,1000'), (98, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (98, 1, 11264, 'Brita graduada simples, Faixa A'), (98, 2, 11265, '2,270'), (98, 3, 11267, '110'), (98, 4, 11266, '5,0'), (98, 5, 11268, 'Modificada'), (98, 6, 11271, 'DNIT Faixa A'), (98, 7, 11291, '28'), (98, 8, 11284, '6'), (98, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (98, 0, 12100, '10255'), (98, 0, 11295, 'NÃO'), (98, 1, 12100, '10243'), (98, 1, 11295, 'SIM'), (98, 1, 11553, '0,090'), (98, 1, 11554, '0,300'), (98, 1, 11555, '1,150'), (98, 1, 11556, '0,050');

-- 99: BGS - Faixa B
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (99, 5154, 'BGS - Faixa B', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (99, 11296, '20,0000'), (99, 11530, '9984'), (99, 11520, '280,0000'), (99, 11300, '0,3500'), (99, 11297, '0,0000'), (99, 11521, '1100,0000'), (99, 11522, '0,4500'), (99, 11523, '-0,0500'), (99, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (99, 1, 11264, 'Brita graduada simples, Faixa B'), (99, 2, 11265, '2,240'), (99, 3, 11267, '90'), (99, 4, 11266, '5,8'), (99, 5, 11268, 'Modificada'), (99, 6, 11271, 'DNIT Faixa B'), (99, 7, 11291, '32'), (99, 8, 11284, '8'), (99, 9, 11293, 'DNIT 141/2010-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (99, 0, 12100, '10255'), (99, 0, 11295, 'NÃO'), (99, 1, 12100, '10243'), (99, 1, 11295, 'SIM'), (99, 1, 11553, '0,110'), (99, 1, 11554, '0,300'), (99, 1, 11555, '1,200'), (99, 1, 11556, '0,055');

-- ================================================================================================
-- 5158 ANTI-REFLEXÃO DE TRINCAS
-- ================================================================================================

-- 100: Projeto — entrada para um material novo, com os valores iniciais de Camada anti-reflexão de trincas - areia-asfalto
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (100, 5158, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (100, 11296, '2,5000'), (100, 11530, '9984'), (100, 11520, '1500,0000'), (100, 11300, '0,3500'), (100, 11297, '0,0000'), (100, 11521, '0,0000'), (100, 11522, '0,0000'), (100, 11523, '0,0000'), (100, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (100, 1, 11264, 'Areia-asfalto rica em ligante, camada intermediária'), (100, 2, 11265, '2,150'), (100, 3, 11274, 'CAP 50/70'), (100, 4, 11279, '8,5'), (100, 5, 11293, 'DNER-ES 309/97');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (100, 0, 12100, '10255'), (100, 0, 11295, 'NÃO'), (100, 1, 12100, '10255'), (100, 1, 11295, 'NÃO');

-- 101: Camada anti-reflexão de trincas - areia-asfalto
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (101, 5158, 'Camada anti-reflexão de trincas - areia-asfalto', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (101, 11296, '2,5000'), (101, 11530, '9984'), (101, 11520, '1500,0000'), (101, 11300, '0,3500'), (101, 11297, '0,0000'), (101, 11521, '0,0000'), (101, 11522, '0,0000'), (101, 11523, '0,0000'), (101, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (101, 1, 11264, 'Areia-asfalto rica em ligante, camada intermediária'), (101, 2, 11265, '2,150'), (101, 3, 11274, 'CAP 50/70'), (101, 4, 11279, '8,5'), (101, 5, 11293, 'DNER-ES 309/97');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (101, 0, 12100, '10255'), (101, 0, 11295, 'NÃO'), (101, 1, 12100, '10255'), (101, 1, 11295, 'NÃO');

-- 102: SAMI - membrana de asfalto borracha
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (102, 5158, 'SAMI - membrana de asfalto borracha', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (102, 11296, '2,0000'), (102, 11530, '9984'), (102, 11520, '1000,0000'), (102, 11300, '0,3500'), (102, 11297, '0,0000'), (102, 11521, '0,0000'), (102, 11522, '0,0000'), (102, 11523, '0,0000'), (102, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (102, 1, 11264, 'Membrana absorvedora de tensões com asfalto borracha'), (102, 2, 11265, '2,100'), (102, 3, 11274, 'AB-22'), (102, 4, 11279, '9,0'), (102, 5, 11293, 'DNIT 147/2012-ES');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (102, 0, 12100, '10255'), (102, 0, 11295, 'NÃO'), (102, 1, 12100, '10255'), (102, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5160 SOLO LATERÍTICO
-- ================================================================================================

-- 110: Projeto — entrada para um material novo, com os valores iniciais de Solo laterítico argiloso (LG')
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (110, 5160, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (110, 11296, '20,0000'), (110, 11530, '9984'), (110, 11520, '250,0000'), (110, 11300, '0,4000'), (110, 11297, '0,0000'), (110, 11521, '450,0000'), (110, 11522, '0,2000'), (110, 11523, '-0,3000'), (110, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (110, 1, 11264, 'Solo argiloso laterítico, sub-base'), (110, 2, 11265, '1,800'), (110, 3, 11266, '16,0'), (110, 4, 11267, '20'), (110, 5, 11268, 'Intermediária'), (110, 6, 11270, 'LG'''), (110, 7, 11310, '1,80'), (110, 8, 11311, '0,95'), (110, 9, 11290, '0,2');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (110, 0, 12100, '10255'), (110, 0, 11295, 'NÃO'), (110, 1, 12100, '10243'), (110, 1, 11295, 'SIM'), (110, 1, 11553, '0,150'), (110, 1, 11554, '-0,200'), (110, 1, 11555, '1,000'), (110, 1, 11556, '0,050');

-- 111: Solo laterítico argiloso (LG')
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (111, 5160, 'Solo laterítico argiloso (LG'')', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (111, 11296, '20,0000'), (111, 11530, '9984'), (111, 11520, '250,0000'), (111, 11300, '0,4000'), (111, 11297, '0,0000'), (111, 11521, '450,0000'), (111, 11522, '0,2000'), (111, 11523, '-0,3000'), (111, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (111, 1, 11264, 'Solo argiloso laterítico, sub-base'), (111, 2, 11265, '1,800'), (111, 3, 11266, '16,0'), (111, 4, 11267, '20'), (111, 5, 11268, 'Intermediária'), (111, 6, 11270, 'LG'''), (111, 7, 11310, '1,80'), (111, 8, 11311, '0,95'), (111, 9, 11290, '0,2');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (111, 0, 12100, '10255'), (111, 0, 11295, 'NÃO'), (111, 1, 12100, '10243'), (111, 1, 11295, 'SIM'), (111, 1, 11553, '0,150'), (111, 1, 11554, '-0,200'), (111, 1, 11555, '1,000'), (111, 1, 11556, '0,050');

-- 112: Solo laterítico arenoso (LA')
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (112, 5160, 'Solo laterítico arenoso (LA'')', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (112, 11296, '20,0000'), (112, 11530, '9984'), (112, 11520, '300,0000'), (112, 11300, '0,4000'), (112, 11297, '0,0000'), (112, 11521, '600,0000'), (112, 11522, '0,3000'), (112, 11523, '-0,2500'), (112, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (112, 1, 11264, 'Solo arenoso laterítico, base ou sub-base'), (112, 2, 11265, '1,950'), (112, 3, 11266, '10,5'), (112, 4, 11267, '40'), (112, 5, 11268, 'Intermediária'), (112, 6, 11270, 'LA'''), (112, 7, 11310, '1,20'), (112, 8, 11311, '0,90'), (112, 9, 11290, '0,1');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (112, 0, 12100, '10255'), (112, 0, 11295, 'NÃO'), (112, 1, 12100, '10243'), (112, 1, 11295, 'SIM'), (112, 1, 11553, '0,120'), (112, 1, 11554, '-0,100'), (112, 1, 11555, '1,000'), (112, 1, 11556, '0,045');

-- ================================================================================================
-- 5162 SOLO FINO, SILTOSO OU ARGILOSO
-- ================================================================================================

-- 120: Projeto — entrada para um material novo, com os valores iniciais de Solo fino argiloso selecionado (sub-base)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (120, 5162, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (120, 11296, '20,0000'), (120, 11530, '9984'), (120, 11520, '180,0000'), (120, 11300, '0,4500'), (120, 11297, '0,0000'), (120, 11521, '350,0000'), (120, 11522, '0,1500'), (120, 11523, '-0,3500'), (120, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (120, 1, 11264, 'Solo argiloso selecionado de jazida, sub-base'), (120, 2, 11265, '1,750'), (120, 3, 11266, '18,0'), (120, 4, 11267, '15'), (120, 5, 11268, 'Intermediária'), (120, 6, 11270, 'LG'''), (120, 7, 11310, '1,90'), (120, 8, 11311, '1,05'), (120, 9, 11290, '0,5');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (120, 0, 12100, '10255'), (120, 0, 11295, 'NÃO'), (120, 1, 12100, '10243'), (120, 1, 11295, 'SIM'), (120, 1, 11553, '0,150'), (120, 1, 11554, '-0,200'), (120, 1, 11555, '1,000'), (120, 1, 11556, '0,050');

-- 121: Solo fino argiloso selecionado (sub-base)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (121, 5162, 'Solo fino argiloso selecionado (sub-base)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (121, 11296, '20,0000'), (121, 11530, '9984'), (121, 11520, '180,0000'), (121, 11300, '0,4500'), (121, 11297, '0,0000'), (121, 11521, '350,0000'), (121, 11522, '0,1500'), (121, 11523, '-0,3500'), (121, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (121, 1, 11264, 'Solo argiloso selecionado de jazida, sub-base'), (121, 2, 11265, '1,750'), (121, 3, 11266, '18,0'), (121, 4, 11267, '15'), (121, 5, 11268, 'Intermediária'), (121, 6, 11270, 'LG'''), (121, 7, 11310, '1,90'), (121, 8, 11311, '1,05'), (121, 9, 11290, '0,5');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (121, 0, 12100, '10255'), (121, 0, 11295, 'NÃO'), (121, 1, 12100, '10243'), (121, 1, 11295, 'SIM'), (121, 1, 11553, '0,150'), (121, 1, 11554, '-0,200'), (121, 1, 11555, '1,000'), (121, 1, 11556, '0,050');

-- 122: Solo siltoso (NS')
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (122, 5162, 'Solo siltoso (NS'')', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (122, 11296, '20,0000'), (122, 11530, '9984'), (122, 11520, '120,0000'), (122, 11300, '0,4500'), (122, 11297, '0,0000'), (122, 11521, '250,0000'), (122, 11522, '0,1000'), (122, 11523, '-0,4000'), (122, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (122, 1, 11264, 'Solo siltoso não laterítico'), (122, 2, 11265, '1,700'), (122, 3, 11266, '20,0'), (122, 4, 11267, '10'), (122, 5, 11268, 'Normal'), (122, 6, 11270, 'NS'''), (122, 7, 11310, '1,00'), (122, 8, 11311, '1,30'), (122, 9, 11290, '1,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (122, 0, 12100, '10255'), (122, 0, 11295, 'NÃO'), (122, 1, 12100, '10243'), (122, 1, 11295, 'SIM'), (122, 1, 11553, '0,200'), (122, 1, 11554, '-0,250'), (122, 1, 11555, '1,050'), (122, 1, 11556, '0,060');

-- ================================================================================================
-- 5167 SUBLEITO
-- ================================================================================================

-- 130: Projeto — entrada para um material novo, com os valores iniciais de Subleito argiloso (CBR 8%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (130, 5167, 'Projeto', 257, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (130, 11296, '0,0000'), (130, 11530, '9984'), (130, 11520, '100,0000'), (130, 11300, '0,4500'), (130, 11297, '0,0000'), (130, 11521, '200,0000'), (130, 11522, '0,1000'), (130, 11523, '-0,4000'), (130, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (130, 1, 11264, 'Solo argiloso do subleito'), (130, 2, 11265, '1,700'), (130, 3, 11266, '22,0'), (130, 4, 11267, '8'), (130, 5, 11268, 'Normal'), (130, 6, 11270, 'LG'''), (130, 7, 11310, '2,00'), (130, 8, 11311, '1,10'), (130, 9, 11290, '0,8');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (130, 0, 12100, '10255'), (130, 0, 11295, 'NÃO'), (130, 1, 12100, '10243'), (130, 1, 11295, 'SIM'), (130, 1, 11553, '0,250'), (130, 1, 11554, '-0,300'), (130, 1, 11555, '1,000'), (130, 1, 11556, '0,050');

-- 131: Subleito argiloso (CBR 8%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (131, 5167, 'Subleito argiloso (CBR 8%)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (131, 11296, '0,0000'), (131, 11530, '9984'), (131, 11520, '100,0000'), (131, 11300, '0,4500'), (131, 11297, '0,0000'), (131, 11521, '200,0000'), (131, 11522, '0,1000'), (131, 11523, '-0,4000'), (131, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (131, 1, 11264, 'Solo argiloso do subleito'), (131, 2, 11265, '1,700'), (131, 3, 11266, '22,0'), (131, 4, 11267, '8'), (131, 5, 11268, 'Normal'), (131, 6, 11270, 'LG'''), (131, 7, 11310, '2,00'), (131, 8, 11311, '1,10'), (131, 9, 11290, '0,8');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (131, 0, 12100, '10255'), (131, 0, 11295, 'NÃO'), (131, 1, 12100, '10243'), (131, 1, 11295, 'SIM'), (131, 1, 11553, '0,250'), (131, 1, 11554, '-0,300'), (131, 1, 11555, '1,000'), (131, 1, 11556, '0,050');

-- 132: Subleito silto-arenoso (CBR 12%)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (132, 5167, 'Subleito silto-arenoso (CBR 12%)', 257, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (132, 11296, '0,0000'), (132, 11530, '9984'), (132, 11520, '150,0000'), (132, 11300, '0,4500'), (132, 11297, '0,0000'), (132, 11521, '300,0000'), (132, 11522, '0,2000'), (132, 11523, '-0,3000'), (132, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (132, 1, 11264, 'Solo silto-arenoso do subleito'), (132, 2, 11265, '1,800'), (132, 3, 11266, '14,0'), (132, 4, 11267, '12'), (132, 5, 11268, 'Normal'), (132, 6, 11270, 'NA'''), (132, 7, 11310, '0,90'), (132, 8, 11311, '1,15'), (132, 9, 11290, '0,4');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (132, 0, 12100, '10255'), (132, 0, 11295, 'NÃO'), (132, 1, 12100, '10243'), (132, 1, 11295, 'SIM'), (132, 1, 11553, '0,200'), (132, 1, 11554, '-0,250'), (132, 1, 11555, '1,000'), (132, 1, 11556, '0,050');

-- ================================================================================================
-- 5168 CAMADA ASFÁLTICA EXISTENTE
-- ================================================================================================

-- 139: Projeto — entrada para um material novo, com os valores iniciais de Revestimento asfáltico existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (139, 5168, 'Projeto', 260, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (139, 11296, '10,0000'), (139, 11530, '9984'), (139, 11520, '3000,0000'), (139, 11300, '0,3000'), (139, 11297, '0,0000'), (139, 11521, '0,0000'), (139, 11522, '0,0000'), (139, 11523, '0,0000'), (139, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (139, 1, 11264, 'Revestimento asfáltico do pavimento existente'), (139, 2, 11265, '2,350'), (139, 3, 11303, '0,0'), (139, 4, 11304, '10,0'), (139, 5, 11305, '20,0'), (139, 6, 11306, '3,0'), (139, 7, 11307, '10'), (139, 8, 11308, '60'), (139, 9, 11538, '2000'), (139, 10, 11539, '4500'), (139, 11, 11540, '600'), (139, 12, 11541, '20,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (139, 0, 12100, '10255'), (139, 0, 11295, 'NÃO'), (139, 1, 12100, '10255'), (139, 1, 11295, 'NÃO');

-- 140: Revestimento asfáltico existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (140, 5168, 'Revestimento asfáltico existente', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (140, 11296, '10,0000'), (140, 11530, '9984'), (140, 11520, '3000,0000'), (140, 11300, '0,3000'), (140, 11297, '0,0000'), (140, 11521, '0,0000'), (140, 11522, '0,0000'), (140, 11523, '0,0000'), (140, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (140, 1, 11264, 'Revestimento asfáltico do pavimento existente'), (140, 2, 11265, '2,350'), (140, 3, 11303, '0,0'), (140, 4, 11304, '10,0'), (140, 5, 11305, '20,0'), (140, 6, 11306, '3,0'), (140, 7, 11307, '10'), (140, 8, 11308, '60'), (140, 9, 11538, '2000'), (140, 10, 11539, '4500'), (140, 11, 11540, '600'), (140, 12, 11541, '20,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (140, 0, 12100, '10255'), (140, 0, 11295, 'NÃO'), (140, 1, 12100, '10255'), (140, 1, 11295, 'NÃO');

-- 146: Revestimento asfáltico existente trincado
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (146, 5168, 'Revestimento asfáltico existente trincado', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (146, 11296, '8,0000'), (146, 11530, '9984'), (146, 11520, '1500,0000'), (146, 11300, '0,3000'), (146, 11297, '0,0000'), (146, 11521, '0,0000'), (146, 11522, '0,0000'), (146, 11523, '0,0000'), (146, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (146, 1, 11264, 'Revestimento asfáltico existente com trincamento severo'), (146, 2, 11265, '2,300'), (146, 3, 11303, '0,0'), (146, 4, 11304, '8,0'), (146, 5, 11305, '45,0'), (146, 6, 11306, '4,5'), (146, 7, 11307, '15'), (146, 8, 11308, '95'), (146, 9, 11538, '800'), (146, 10, 11539, '2500'), (146, 11, 11540, '450'), (146, 12, 11541, '30,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (146, 0, 12100, '10255'), (146, 0, 11295, 'NÃO'), (146, 1, 12100, '10255'), (146, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5170 CAMADA EXISTENTE
-- ================================================================================================

-- 150: Projeto — entrada para um material novo, com os valores iniciais de Base granular existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (150, 5170, 'Projeto', 260, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (150, 11296, '20,0000'), (150, 11530, '9984'), (150, 11520, '250,0000'), (150, 11300, '0,3500'), (150, 11297, '0,0000'), (150, 11521, '0,0000'), (150, 11522, '0,0000'), (150, 11523, '0,0000'), (150, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (150, 1, 11264, 'Base granular do pavimento existente'), (150, 2, 11265, '2,200'), (150, 3, 11538, '150'), (150, 4, 11539, '400'), (150, 5, 11540, '60'), (150, 6, 11541, '25,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (150, 0, 12100, '10255'), (150, 0, 11295, 'NÃO'), (150, 1, 12100, '10255'), (150, 1, 11295, 'NÃO');

-- 141: Base granular existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (141, 5170, 'Base granular existente', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (141, 11296, '20,0000'), (141, 11530, '9984'), (141, 11520, '250,0000'), (141, 11300, '0,3500'), (141, 11297, '0,0000'), (141, 11521, '0,0000'), (141, 11522, '0,0000'), (141, 11523, '0,0000'), (141, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (141, 1, 11264, 'Base granular do pavimento existente'), (141, 2, 11265, '2,200'), (141, 3, 11538, '150'), (141, 4, 11539, '400'), (141, 5, 11540, '60'), (141, 6, 11541, '25,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (141, 0, 12100, '10255'), (141, 0, 11295, 'NÃO'), (141, 1, 12100, '10255'), (141, 1, 11295, 'NÃO');

-- 142: Solo natural existente (sub-base ou reforço)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (142, 5170, 'Solo natural existente (sub-base ou reforço)', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (142, 11296, '20,0000'), (142, 11530, '9984'), (142, 11520, '150,0000'), (142, 11300, '0,4000'), (142, 11297, '0,0000'), (142, 11521, '0,0000'), (142, 11522, '0,0000'), (142, 11523, '0,0000'), (142, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (142, 1, 11264, 'Camada de solo do pavimento existente'), (142, 2, 11265, '1,850'), (142, 3, 11538, '80'), (142, 4, 11539, '250'), (142, 5, 11540, '40'), (142, 6, 11541, '27,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (142, 0, 12100, '10255'), (142, 0, 11295, 'NÃO'), (142, 1, 12100, '10255'), (142, 1, 11295, 'NÃO');

-- 143: Base estabilizada existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (143, 5170, 'Base estabilizada existente', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (143, 11296, '20,0000'), (143, 11530, '9984'), (143, 11520, '2000,0000'), (143, 11300, '0,2500'), (143, 11297, '0,0000'), (143, 11521, '0,0000'), (143, 11522, '0,0000'), (143, 11523, '0,0000'), (143, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (143, 1, 11264, 'Camada estabilizada com cimento do pavimento existente'), (143, 2, 11265, '2,250'), (143, 3, 11538, '800'), (143, 4, 11539, '5000'), (143, 5, 11540, '900'), (143, 6, 11541, '40,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (143, 0, 12100, '10255'), (143, 0, 11295, 'NÃO'), (143, 1, 12100, '10255'), (143, 1, 11295, 'NÃO');

-- 145: Camada asfáltica existente (inferior)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (145, 5170, 'Camada asfáltica existente (inferior)', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (145, 11296, '5,0000'), (145, 11530, '9984'), (145, 11520, '2500,0000'), (145, 11300, '0,3000'), (145, 11297, '0,0000'), (145, 11521, '0,0000'), (145, 11522, '0,0000'), (145, 11523, '0,0000'), (145, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (145, 1, 11264, 'Camada asfáltica existente abaixo do revestimento'), (145, 2, 11265, '2,350'), (145, 3, 11538, '1500'), (145, 4, 11539, '4000'), (145, 5, 11540, '550'), (145, 6, 11541, '22,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (145, 0, 12100, '10255'), (145, 0, 11295, 'NÃO'), (145, 1, 12100, '10255'), (145, 1, 11295, 'NÃO');

-- ================================================================================================
-- 5171 SUBLEITO
-- ================================================================================================

-- 151: Projeto — entrada para um material novo, com os valores iniciais de Subleito existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (151, 5171, 'Projeto', 260, 1);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (151, 11296, '0,0000'), (151, 11530, '9984'), (151, 11520, '100,0000'), (151, 11300, '0,4500'), (151, 11297, '0,0000'), (151, 11521, '0,0000'), (151, 11522, '0,0000'), (151, 11523, '0,0000'), (151, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (151, 1, 11264, 'Subleito do pavimento existente'), (151, 2, 11265, '1,750'), (151, 3, 11538, '50'), (151, 4, 11539, '200'), (151, 5, 11540, '30'), (151, 6, 11541, '30,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (151, 0, 12100, '10255'), (151, 0, 11295, 'NÃO'), (151, 1, 12100, '10255'), (151, 1, 11295, 'NÃO');

-- 144: Subleito existente
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (144, 5171, 'Subleito existente', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (144, 11296, '0,0000'), (144, 11530, '9984'), (144, 11520, '100,0000'), (144, 11300, '0,4500'), (144, 11297, '0,0000'), (144, 11521, '0,0000'), (144, 11522, '0,0000'), (144, 11523, '0,0000'), (144, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (144, 1, 11264, 'Subleito do pavimento existente'), (144, 2, 11265, '1,750'), (144, 3, 11538, '50'), (144, 4, 11539, '200'), (144, 5, 11540, '30'), (144, 6, 11541, '30,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (144, 0, 12100, '10255'), (144, 0, 11295, 'NÃO'), (144, 1, 12100, '10255'), (144, 1, 11295, 'NÃO');

-- 147: Subleito existente (solo laterítico)
INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (147, 5171, 'Subleito existente (solo laterítico)', 260, 10);
INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (147, 11296, '0,0000'), (147, 11530, '9984'), (147, 11520, '180,0000'), (147, 11300, '0,4000'), (147, 11297, '0,0000'), (147, 11521, '0,0000'), (147, 11522, '0,0000'), (147, 11523, '0,0000'), (147, 11524, '0,0000');
INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (147, 1, 11264, 'Subleito laterítico do pavimento existente'), (147, 2, 11265, '1,850'), (147, 3, 11538, '100'), (147, 4, 11539, '300'), (147, 5, 11540, '45'), (147, 6, 11541, '25,0');
INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (147, 0, 12100, '10255'), (147, 0, 11295, 'NÃO'), (147, 1, 12100, '10255'), (147, 1, 11295, 'NÃO');
